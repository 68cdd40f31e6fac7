// The command line as a user meets it: every option and every kind of mistake answered in one
// line with the right status and no window, the table on standard output, and the start values
// reaching the window.
#include "app/TApplication.h"
#include "chart/TChart.h"
#include "curve/curve.h"
#include "form/Unit1.h"
#include "qorprocess.h"

#include <QtTest>

#include <memory>

class TestCommandLine : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void answers_data();
    void answers();
    void tableIsTheCurve_data();
    void tableIsTheCurve();
    void tableIsTheClipboardText();
    void translated_data();
    void translated();
    void quietInEveryLocale_data();
    void quietInEveryLocale();
    void startValuesReachTheWindow();
};

void TestCommandLine::initTestCase()
{
    prepareApplication();
}

// A platform a window could open on: a command line that should have been answered but fell
// through to the window would still be running at the deadline.
static const QStringList windowPossible{QStringLiteral("QT_QPA_PLATFORM=offscreen")};

void TestCommandLine::answers_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("stdoutPattern");   // the whole of standard output matches
    QTest::addColumn<QString>("line");            // the one line on standard error, or none

    const QString helpPattern = QStringLiteral("^Usage: [^\\n]*qor \\[options\\]\\n(.*\\n)*"
                                               "  --p0 <n> .*\\n(.*\\n)*  --export <file> .*\\n(.*\\n)*$");
    QTest::newRow("--help") << QStringList{"--help"} << 0 << helpPattern << QString();
    QTest::newRow("-h") << QStringList{"-h"} << 0 << helpPattern << QString();
    // and Qt's own options, which --help leaves out
    QTest::newRow("--help-all") << QStringList{"--help-all"} << 0
                                << QStringLiteral("^Usage: [^\\n]*qor \\[options\\]\\n(.*\\n)*  --p0 <n> .*\\n(.*\\n)*"
                                                  "  -platform <value> .*\\n(.*\\n)*.*-reverse.*\\n(.*\\n)*$")
                                << QString();
    QTest::newRow("help after a value") << QStringList{"--p0", "50", "--help"} << 0 << helpPattern << QString();
    QTest::newRow("--version") << QStringList{"--version"} << 0 << "^qor \\d+\\.\\d+(\\.\\d+)?\\n$" << QString();
    QTest::newRow("-v") << QStringList{"-v"} << 0 << "^qor \\d+\\.\\d+(\\.\\d+)?\\n$" << QString();

    // the bounds are good values: the table of the curve they give
    const QString table = QStringLiteral("^\u0422\u0443\u043B\t\u0422\u043A\u043E: P0=\\d+, P2=\\d+\\n(-?\\d+\t\\d+\\n){61}$");
    QTest::newRow("--p0 0 --p2 50") << QStringList{"--table", "--p0", "0", "--p2", "50"} << 0 << table << QString();
    QTest::newRow("--p0=50 --p2=0") << QStringList{"--table", "--p0=50", "--p2=0"} << 0 << table << QString();
    QTest::newRow("single dash") << QStringList{"-table", "-p0", "7"} << 0 << table << QString();
    // Qt's own options are let through, not taken for unknown ones
    QTest::newRow("Qt's options") << QStringList{"-platform", "offscreen", "-style=fusion", "-reverse", "--table"}
                                  << 0 << table << QString();
    QTest::newRow("leading zeros") << QStringList{"--table", "--p0", "007"} << 0 << table << QString();

    const QString p0Range = QStringLiteral("qor: --p0 takes a whole number from 0 to 50, not \"%1\"");
    for (const char *bad : {"51", "-1", "abc", "2.5", "1e1", " 5", "+5", "", "1000000000000", "\u0665"})
        QTest::addRow("--p0 %s", bad) << QStringList{"--p0", QString::fromUtf8(bad)} << 2 << "^$"
                                      << p0Range.arg(QString::fromUtf8(bad));
    QTest::newRow("--p2 51") << QStringList{"--p2", "51"} << 2 << "^$"
                             << "qor: --p2 takes a whole number from 0 to 50, not \"51\"";
    QTest::newRow("bad value with --table") << QStringList{"--table", "--p2", "x"} << 2 << "^$"
                                            << "qor: --p2 takes a whole number from 0 to 50, not \"x\"";
    QTest::newRow("--p0 with nothing") << QStringList{"--p0"} << 2 << "^$" << "qor: --p0 needs a value (see \"qor --help\")";
    QTest::newRow("--export with nothing") << QStringList{"--export"} << 2 << "^$"
                                           << "qor: --export needs a value (see \"qor --help\")";
    QTest::newRow("unknown long") << QStringList{"--colour"} << 2 << "^$"
                                  << "qor: unknown option \"--colour\" (see \"qor --help\" for the options)";
    QTest::newRow("unknown short") << QStringList{"-x"} << 2 << "^$"
                                   << "qor: unknown option \"-x\" (see \"qor --help\" for the options)";
    QTest::newRow("unknown after good") << QStringList{"--p0", "30", "--frobnicate"} << 2 << "^$"
                                        << "qor: unknown option \"--frobnicate\" (see \"qor --help\" for the options)";
    QTest::newRow("a word") << QStringList{"curve.png"} << 2 << "^$"
                            << "qor: unexpected argument \"curve.png\" (see \"qor --help\")";
    QTest::newRow("--size without --export") << QStringList{"--size", "10x10"} << 2 << "^$"
                                             << "qor: --size works only with --export";
    QTest::newRow("--table and --export") << QStringList{"--table", "--export", "a.png"} << 2 << "^$"
                                          << "qor: --table and --export can't be used together";
    const QString sizeRange = QStringLiteral("qor: --size takes a width and a height in pixels, each from 1 to "
                                             "20000, such as 800x600, not \"%1\"");
    for (const char *bad : {"0x10", "10x0", "20001x10", "10x20001", "10", "10x", "x10", "-5x10", "10X10", "1e3x5"})
        QTest::addRow("--size %s", bad) << QStringList{"--export", "a.png", "--size", QString::fromLatin1(bad)} << 2
                                        << "^$" << sizeRange.arg(QString::fromLatin1(bad));
    const QString unknownType = QStringLiteral("qor: cannot tell the type of \"%1\": its name must end in .png, "
                                               ".svg, .pdf, .tsv or .csv");
    for (const char *bad : {"curve.gif", "curve", "png", "curve.png.", ""})
        QTest::addRow("--export '%s'", bad) << QStringList{"--export", QString::fromLatin1(bad)} << 2 << "^$"
                                            << unknownType.arg(QString::fromLatin1(bad));

    // a value holding a line break or a control character is shown escaped: still one line
    QTest::newRow("newline in --p0") << QStringList{"--p0", "5\nx"} << 2 << "^$" << p0Range.arg("5\\nx");
    QTest::newRow("newline in a word") << QStringList{"a\nb"} << 2 << "^$"
                                       << "qor: unexpected argument \"a\\nb\" (see \"qor --help\")";
    QTest::newRow("tab in --size") << QStringList{"--export", "a.png", "--size", "1\tx2"} << 2 << "^$"
                                   << sizeRange.arg("1\\tx2");
    QTest::newRow("newline in --export") << QStringList{"--export", "x\ny\x01"} << 2 << "^$" << unknownType.arg("x\\ny\\x01");
}

void TestCommandLine::answers()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, stdoutPattern);
    QFETCH(QString, line);

    const QorRun run = runQor(arguments, windowPossible, QDir::currentPath());
    QVERIFY2(run.finished, "still running: a window came up");
    QCOMPARE(run.status, status);
    const QString out = QString::fromUtf8(run.out);
    QVERIFY2(QRegularExpression(stdoutPattern).match(out).hasMatch(), qPrintable(out));
    QCOMPARE(QString::fromUtf8(run.err), line.isEmpty() ? QString() : line + u'\n');
    // nothing written by an export that was refused
    QVERIFY(!QFileInfo::exists(QStringLiteral("a.png")));
}

void TestCommandLine::tableIsTheCurve_data()
{
    QTest::addColumn<int>("p0");
    QTest::addColumn<int>("p2");
    QTest::newRow("start") << 20 << 10;
    QTest::newRow("installer's") << 23 << 14;
    QTest::newRow("all at the upper limit") << 50 << 50;
    QTest::newRow("all at the lower limit") << 0 << 0;
    QTest::newRow("both limits") << 0 << 50;
}

void TestCommandLine::tableIsTheCurve()
{
    QFETCH(int, p0);
    QFETCH(int, p2);
    QStringList arguments{"--table"};
    if (p0 != curve::StartP0)
        arguments << "--p0" << QString::number(p0);
    if (p2 != curve::StartP2)
        arguments << QStringLiteral("--p2=%1").arg(p2);
    const QorRun run = runQor(arguments);
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, QByteArray());
    const QStringList lines = QString::fromUtf8(run.out).split(u'\n');
    QCOMPARE(lines.size(), 1 + curve::SampleCount + 1);   // header, samples, nothing after the last newline
    // the live column names its curve: "Тул", "Тко: P0=…, P2=…"
    QCOMPARE(lines.first(), QStringLiteral("\u0422\u0443\u043B\t\u0422\u043A\u043E: P0=%1, P2=%2").arg(p0).arg(p2));
    QCOMPARE(lines.last(), QString());
    // every Tul once, each with the model's Tko
    QSet<int> tuls;
    for (qsizetype i = 1; i <= curve::SampleCount; ++i) {
        const QStringList fields = lines[i].split(u'\t');
        QCOMPARE(fields.size(), 2);
        const int tul = fields[0].toInt();
        tuls.insert(tul);
        QCOMPARE(fields[1].toInt(), curve::CalcTko(p0, p2, tul));
    }
    QCOMPARE(tuls.size(), curve::SampleCount);
}

// The same bytes as the window's copy key, in a German session too (locale-aware numbers).
void TestCommandLine::tableIsTheClipboardText()
{
    TForm1 form({23, 14});
    const QString clipboard = form.Chart1->tableText();
    for (const QString &lang : {QStringLiteral("C"), QStringLiteral("de_DE.UTF-8")}) {
        const QorRun run = runQor({"--table", "--p0", "23", "--p2", "14"}, {"LANG=" + lang, "LC_ALL=" + lang});
        QCOMPARE(run.status, 0);
        QCOMPARE(QString::fromUtf8(run.out), clipboard);
    }
}

void TestCommandLine::translated_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("helpWord");    // in the description of --p0
    QTest::addColumn<QString>("errorWord");   // in the line for --p0 51
    QTest::newRow("de") << "de_DE.UTF-8" << QString::fromUtf8("ganze Zahl") << QString::fromUtf8("ganze Zahl");
    QTest::newRow("ru") << "ru_RU.UTF-8" << QString::fromUtf8("целое число") << QString::fromUtf8("целое число");
}

// Messages in the user's language through LANGUAGE, which needs no compiled locale.
void TestCommandLine::translated()
{
    QFETCH(QString, lang);
    QFETCH(QString, helpWord);
    QFETCH(QString, errorWord);
    const QStringList env{"LANGUAGE=" + lang.left(2), "LANG=C.UTF-8"};
    const QorRun help = runQor({"--help"}, env);
    QCOMPARE(help.status, 0);
    QVERIFY2(QString::fromUtf8(help.out).contains(helpWord), help.out.constData());
    const QorRun bad = runQor({"--p0", "51"}, env);
    QCOMPARE(bad.status, 2);
    QVERIFY2(QString::fromUtf8(bad.err).contains(errorWord), bad.err.constData());
    QCOMPARE(bad.err.count('\n'), 1);
}

void TestCommandLine::quietInEveryLocale_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("errorWord");   // in the line for --p2 51
    QTest::newRow("no locale set") << QStringList{} << "--p2";
    QTest::newRow("LC_ALL=C over a UTF-8 LANG") << QStringList{"LANG=C.UTF-8", "LC_ALL=C"} << "--p2";
    QTest::newRow("LC_CTYPE=POSIX alone") << QStringList{"LANG=C.UTF-8", "LC_CTYPE=POSIX"} << "--p2";
    QTest::newRow("a locale not installed") << QStringList{"LANG=xx_YY.ISO-8859-1"} << "--p2";
    QTest::newRow("German messages, C character set") << QStringList{"LANGUAGE=de", "LANG=C.UTF-8", "LC_CTYPE=C"}
                                                       << QString::fromUtf8("ganze Zahl");
}

// A locale whose character set is not UTF-8 (a script's LC_ALL=C, cron, a service): QOR's output
// and files are as in a UTF-8 locale, a mistake is still one line, and a file's non-ASCII name is
// kept, whatever Qt makes of the locale. With QOR_DEBUG=1 all that Qt said is shown.
void TestCommandLine::quietInEveryLocale()
{
    QFETCH(QStringList, environment);
    QFETCH(QString, errorWord);
    const QorRun table = runQor({"--table"}, environment);
    QCOMPARE(table.status, 0);
    QCOMPARE(QString::fromUtf8(table.err), QString());
    QCOMPARE(table.out, runQor({"--table"}, {"LANG=C.UTF-8"}).out);

    const QorRun bad = runQor({"--p2", "51"}, environment);
    QCOMPARE(bad.status, 2);
    QCOMPARE(bad.err.count('\n'), 1);
    QVERIFY2(QString::fromUtf8(bad.err).contains(errorWord), bad.err.constData());

    QTemporaryDir folder;
    const QString name = QString::fromUtf8("Heizkurve üб.tsv");
    const QorRun file = runQor({"--export", name}, environment, folder.path());
    QCOMPARE(file.status, 0);
    QCOMPARE(QString::fromUtf8(file.err), QString());
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{name});

    const QorRun debug = runQor({"--table"}, environment + QStringList{"QOR_DEBUG=1"});
    QCOMPARE(debug.status, 0);
    // Qt 6.4 switched to UTF-8 without a word, Qt 6.8 says so
    if (QLibraryInfo::version() >= QVersionNumber(6, 8))
        QVERIFY2(debug.err.startsWith("Detected locale \""), debug.err.constData());
    else
        QCOMPARE(QString::fromUtf8(debug.err), QString());
}

// The values chosen on the command line are the window's first: labels, curve and the steps.
void TestCommandLine::startValuesReachTheWindow()
{
    auto form = std::make_unique<TForm1>(curve::StartValues{50, 0});
    QCOMPARE(Unit1::P0, 50);
    QCOMPARE(Unit1::P2, 0);
    QCOMPARE(form->lbP0->text(), QStringLiteral("P0=50"));
    QCOMPARE(form->lbP2->text(), QStringLiteral("P2=0"));
    const TFastLineSeries *series = form->Chart1->series(0);
    QCOMPARE(series->points().size(), std::size_t(curve::SampleCount));
    for (const TChartPoint &p : series->points())
        QCOMPARE(p.x, double(curve::CalcTko(50, 0, int(p.y))));
    form->sbP0plusClick(form->sbP0plus);   // at the bound: stays
    QCOMPARE(Unit1::P0, 50);
    // a window made later, without options, starts as designed
    form.reset();
    TForm1 plain;
    QCOMPARE(Unit1::P0, curve::StartP0);
    QCOMPARE(Unit1::P2, curve::StartP2);
}

QTEST_MAIN(TestCommandLine)
#include "tst_commandline.moc"
