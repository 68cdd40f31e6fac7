#include "tools/private/wholenumber.h"

#include <QLocale>

#include <climits>

namespace {

// `text` with every decimal digit of another script as its ASCII digit; nothing if the digits
// come from more than one script.
std::optional<QString> asciiDigits(const QString &text)
{
    QString ascii;
    std::optional<char32_t> zero;   // the script's digit zero, from the first digit
    for (const char32_t c : text.toUcs4()) {
        if (QChar::category(c) != QChar::Number_DecimalDigit) {
            ascii += QString::fromUcs4(&c, 1);
            continue;
        }
        const int digit = QChar::digitValue(c);
        if (zero && *zero != c - char32_t(digit))
            return std::nullopt;
        zero = c - char32_t(digit);
        ascii += QLatin1Char(char('0' + digit));
    }
    return ascii;
}

}  // namespace

std::optional<int> wholeNumber(QString text)
{
    text = text.trimmed().replace(QChar(0x2212), QLatin1Char('-'));
    for (const QChar mark : {QChar(0x200E), QChar(0x200F), QChar(0x061C)})
        text.remove(mark);
    const std::optional<QString> ascii = asciiDigits(text);
    if (!ascii || ascii->isEmpty())
        return std::nullopt;
    for (QLocale locale : {QLocale(), QLocale::c()}) {
        locale.setNumberOptions(QLocale::RejectGroupSeparator);
        bool ok = false;
        const int value = locale.toInt(*ascii, &ok);
        if (ok)
            return value;
    }
    // only digits, with a sign at most, yet no int: too large
    qsizetype first = ascii->front() == QLatin1Char('-') || ascii->front() == QLatin1Char('+');
    if (first == ascii->size())
        return std::nullopt;
    for (qsizetype i = first; i < ascii->size(); ++i)
        if (!ascii->at(i).isDigit())
            return std::nullopt;
    return ascii->front() == QLatin1Char('-') ? INT_MIN : INT_MAX;
}
