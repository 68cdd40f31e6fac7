// The window carries the program's icon at the sizes window managers draw it in, and the application
// names the desktop entry that the install puts beside it and the version the project sets; the
// manual page installed beside it names every key of the command list.
#include "app/TApplication.h"
#include "form/Unit1.h"
#include "tools/commands.h"

#include <QtTest>
#include <QIcon>

// the source's data folder, from the test's environment (CTest sets it)
static QString dataDir()
{
    return qEnvironmentVariable("QOR_DATA_DIR");
}

class TestIcon : public QObject
{
    Q_OBJECT
private slots:
    void windowShowsTheIcon();
    void desktopEntryNamed();
    void versionOfTheProject();
    void manualPageNamesEveryKey();
};

void TestIcon::windowShowsTheIcon()
{
    QVERIFY2(!dataDir().isEmpty(), "QOR_DATA_DIR names the source's data folder");
    prepareApplication();
    TForm1 form;
    const QIcon icon = form.windowIcon();
    QCOMPARE(icon.availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {48, 48}, {64, 64}}));
    // the pixels are the PNGs', as the build stored them for the window system
    for (const QSize &size : icon.availableSizes()) {
        const QImage png(dataDir() + QStringLiteral("/icons/qor-%1.png").arg(size.width()));
        QVERIFY(!png.isNull());
        QCOMPARE(icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 png.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
}

void TestIcon::desktopEntryNamed()
{
    QVERIFY2(!dataDir().isEmpty(), "QOR_DATA_DIR names the source's data folder");
    prepareApplication();
    QVERIFY(QFile::exists(dataDir() + QStringLiteral("/%1.desktop").arg(QGuiApplication::desktopFileName())));
}

void TestIcon::versionOfTheProject()
{
    prepareApplication();
    QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral(QOR_PROJECT_VERSION));
}

// The KEYS section of data/qor.1 names each command's keys as a user reads them (Ctrl+Plus for
// Ctrl++, "Ctrl+arrow keys" for the four pans); a desktop's own further keys for a standard
// command (Ctrl+Insert for Copy) are "the desktop's" there and may go unnamed.
void TestIcon::manualPageNamesEveryKey()
{
    QVERIFY2(!dataDir().isEmpty(), "QOR_DATA_DIR names the source's data folder");
    QFile page(dataDir() + QStringLiteral("/qor.1"));
    QVERIFY(page.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString roff = QString::fromUtf8(page.readAll());
    const qsizetype start = roff.indexOf(QLatin1String("\n.SH KEYS\n"));
    QVERIFY(start >= 0);
    QString keys = roff.mid(start, roff.indexOf(QLatin1String("\n.SH "), start + 1) - start);
    keys.remove(QLatin1Char('"'));
    const auto named = [&keys](const QString &key) {
        return keys.contains(QRegularExpression(QStringLiteral("(^|[\\s,(])%1($|[\\s,)])").arg(QRegularExpression::escape(key))));
    };
    QSet<QKeySequence> desktops;
    for (int standard = QKeySequence::HelpContents; standard <= QKeySequence::Cancel; ++standard)
        for (const QKeySequence &key : QKeySequence::keyBindings(QKeySequence::StandardKey(standard)).mid(1))
            desktops.insert(key);
    for (const CommandInfo &info : commandList()) {
        for (const QKeySequence &key : info.keys()) {
            QString text = key.toString(QKeySequence::PortableText);
            text.replace(QRegularExpression(QStringLiteral("\\+\\+$")), QStringLiteral("+Plus"));
            text.replace(QRegularExpression(QStringLiteral("\\+-$")), QStringLiteral("+Minus"));
            text.replace(QRegularExpression(QStringLiteral("^Ctrl\\+(Left|Right|Up|Down)$")), QStringLiteral("Ctrl+arrow keys"));
            QVERIFY2(named(text) || desktops.contains(key),
                     qPrintable(QStringLiteral("data/qor.1 does not name %1 (%2)").arg(text, QString::fromLatin1(info.objectName))));
        }
    }
}

QTEST_MAIN(TestIcon)
#include "tst_icon.moc"
