// The window carries the program's icon at the sizes window managers draw it in, and the application
// names the desktop entry that the install puts beside it and the version the project sets.
#include "app/TApplication.h"
#include "form/Unit1.h"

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

QTEST_MAIN(TestIcon)
#include "tst_icon.moc"
