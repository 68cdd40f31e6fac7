/*
 * escaped() maps each character, quoted() wraps the result in quotes, and quotedBytes() first
 * splits bytes into UTF-8 characters and hands each one to escaped(). Both paths therefore escape
 * text alike.
 */
#include "io/oneline.h"

#include <QStringDecoder>

QString escaped(const QString &s)
{
    QString out;
    // Other_Control covers the controls not handled by name, so U+0001 becomes \x01.
    for (const QChar c : s) {
        if (c == QLatin1Char('\n'))
            out += QLatin1String("\\n");
        else if (c == QLatin1Char('\t'))
            out += QLatin1String("\\t");
        else if (c == QLatin1Char('\r'))
            out += QLatin1String("\\r");
        else if (c == QLatin1Char('\\') || c == QLatin1Char('"'))
            out += QLatin1Char('\\') + c;
        else if (c.category() == QChar::Other_Control)
            out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out;
}

QString quoted(const QString &s)
{
    return QLatin1Char('"') + escaped(s) + QLatin1Char('"');
}

QString quotedBytes(const QByteArray &bytes)
{
    // Character by character: the shortest sequence of one to four bytes that decodes without
    // error is a character; a byte that starts none is escaped.
    QString out;
    qsizetype at = 0;
    while (at < bytes.size()) {
        qsizetype length = 1;
        QString character;
        // The stateless decoder reports an incomplete sequence as an error. So the first length
        // that decodes cleanly is one whole character; for example, C3 A9 gives é at length 2.
        for (; length <= 4 && at + length <= bytes.size(); ++length) {
            QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
            character = decoder(QByteArrayView(bytes).sliced(at, length));
            if (!decoder.hasError() && !character.isEmpty())
                break;
            character.clear();
        }
        if (character.isEmpty()) {
            out += QStringLiteral("\\x%1").arg(uchar(bytes[at]), 2, 16, QLatin1Char('0'));
            // A byte that starts no character advances by one, so FF 41 shows as \xffA.
            length = 1;
        } else {
            out += escaped(character);
        }
        at += length;
    }
    return QLatin1Char('"') + out + QLatin1Char('"');
}
