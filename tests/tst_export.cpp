// `qor --export` with no display at all: the PNG is the window's chart pixel for pixel, the SVG
// and the PDF read by programs of their own show the curve where the PNG has it, the tables are
// the clipboard's text and RFC 4180 CSV; and the window's Save writes the chart as it shows now.
#include "app/TApplication.h"
#include "chart/TChart.h"
#include "chart/curvetable.h"
#include "chartdriver.h"
#include "curve/curve.h"
#include "form/Unit1.h"
#include "qorprocess.h"
#include "testsupport.h"
#include "tools/chartfile.h"
#include "io/filewrite.h"

#include <QtTest>
#include <QImageReader>
#include <QXmlStreamReader>

#include <chrono>
#include <future>
#include <memory>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QImage rgb(const QImage &image)
{
    return image.convertToFormat(QImage::Format_RGB32);
}

// The share of the PNG's red curve pixels that are red in `other` too (the same size, give or
// take a pixel), and how many red pixels `other` has for each of the PNG's.
struct RedMatch {
    double covered = 0;
    double ratio = 0;
};

RedMatch compareRed(const QImage &png, const QImage &other)
{
    int red = 0, redThere = 0, otherRed = 0;
    for (int y = 0; y < png.height(); ++y)
        for (int x = 0; x < png.width(); ++x) {
            if (!isRed(png.pixel(x, y)))
                continue;
            ++red;
            // antialiased by another renderer: red within a pixel
            bool found = false;
            for (int dy = -1; dy <= 1 && !found; ++dy)
                for (int dx = -1; dx <= 1 && !found; ++dx)
                    found = other.valid(x + dx, y + dy) && isRed(other.pixel(x + dx, y + dy));
            redThere += found;
        }
    for (int y = 0; y < other.height(); ++y)
        for (int x = 0; x < other.width(); ++x)
            otherRed += isRed(other.pixel(x, y));
    return {red ? double(redThere) / red : 0, red ? double(otherRed) / red : 0};
}

QString tool(const char *name, const char *package)
{
    const QString path = QStandardPaths::findExecutable(QString::fromLatin1(name));
    if (path.isEmpty())
        qFatal("%s is missing (Debian: %s; scripts/setup.sh installs it)", name, package);
    return path;
}

// Runs `program`; its standard output, or a failure.
QByteArray runTool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        qWarning() << program << arguments << process.readAllStandardError();
    return process.readAllStandardOutput();
}

}  // namespace

class TestExport : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void pngIsTheWindowsChart_data();
    void pngIsTheWindowsChart();
    void sizeAndStandardOutput();
    void svgAndPdfShowTheCurve_data();
    void svgAndPdfShowTheCurve();
    void tables();
    void csvQuotesWhereNeeded();
    void saveWritesTheViewShownNow();
    void svgClipsTheCurveToThePlot();
    void largestPdfOpensInReaders_data();
    void largestPdfOpensInReaders();
    void picturesNameTheirCurves_data();
    void picturesNameTheirCurves();
    void pipeWithoutReaderFailsAtOnce();
    void pipeWithReaderGetsTheWholeFile();

private:
    QTemporaryDir dir{QDir::currentPath() + QStringLiteral("/tst_export-XXXXXX")};
    QString path(const QString &name) const { return dir.filePath(name); }
};

void TestExport::initTestCase()
{
    QVERIFY(dir.isValid());
    prepareApplication();
}

void TestExport::pngIsTheWindowsChart_data()
{
    QTest::addColumn<int>("p0");
    QTest::addColumn<int>("p2");
    QTest::newRow("start") << curve::StartP0 << curve::StartP2;
    QTest::newRow("23/14") << 23 << 14;
    QTest::newRow("flat at the top") << 50 << 50;
}

void TestExport::pngIsTheWindowsChart()
{
    QFETCH(int, p0);
    QFETCH(int, p2);
    const QString file = path(QStringLiteral("chart-%1-%2.png").arg(p0).arg(p2));
    const QorRun run = runQor({"--export", file, "--p0", QString::number(p0), "--p2", QString::number(p2)});
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, QByteArray());

    const std::unique_ptr<TForm1> form = showDesignedForm({p0, p2});
    QVERIFY(form);
    const QImage shown = rgb(form->Chart1->grab().toImage());
    const QImage exported = rgb(QImage(file));
    QCOMPARE(exported.size(), shown.size());
    QVERIFY2(exported == shown, "the exported PNG differs from the window's chart");
}

void TestExport::sizeAndStandardOutput()
{
    const QString file = path(QStringLiteral("small.png"));
    QCOMPARE(runQor({"--export", file, "--size", "300x200"}).status, 0);
    const QImage image(file);
    QCOMPARE(image.size(), QSize(300, 200));
    int red = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            red += isRed(image.pixel(x, y));
    QVERIFY2(red > 100, "no curve in the small chart");

    // "-" is standard output: the same bytes as the file, and nothing else
    const QorRun run = runQor({"--export", "-", "--size", "300x200"});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, QByteArray());
    QFile written(file);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(run.out, written.readAll());

    const QorRun largest = runQor({"--export", path("wide.png"), "--size", "20000x2"});
    QCOMPARE(largest.status, 0);
    QCOMPARE(QImageReader(path("wide.png")).size(), QSize(20000, 2));
}

void TestExport::svgAndPdfShowTheCurve_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("size");   // empty: the window's
    QTest::newRow("SVG") << "svg" << QString();
    QTest::newRow("PDF") << "pdf" << QString();
    QTest::newRow("SVG 1200x700") << "svg" << "1200x700";
    QTest::newRow("PDF 1200x700") << "pdf" << "1200x700";
}

void TestExport::svgAndPdfShowTheCurve()
{
    QFETCH(QString, type);
    QFETCH(QString, size);
    QStringList sizeOption;
    if (!size.isEmpty())
        sizeOption << "--size" << size;
    const QString png = path(QStringLiteral("ref-%1.png").arg(size));
    const QString file = path(QStringLiteral("chart-%1.%2").arg(size, type));
    QCOMPARE(runQor(QStringList{"--export", png, "--p0", "23", "--p2", "14"} + sizeOption).status, 0);
    const QorRun run = runQor(QStringList{"--export", file, "--p0", "23", "--p2", "14"} + sizeOption);
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.status, 0);

    const QImage reference = rgb(QImage(png));
    const QString rendered = path(QStringLiteral("rendered-%1-%2").arg(size, type));
    if (type == u"svg") {
        runTool(tool("rsvg-convert", "librsvg2-bin"), {"--background-color=white", "-o", rendered + ".png", file});
    } else {
        const QString info = QString::fromUtf8(runTool(tool("pdfinfo", "poppler-utils"), {file}));
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
        // one page the chart's size at 96 pixels an inch
        const QRegularExpressionMatch page =
            QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+) pts")).match(info);
        QVERIFY2(page.hasMatch(), qPrintable(info));
        QVERIFY(qAbs(page.captured(1).toDouble() - reference.width() * 0.75) <= 1);
        QVERIFY(qAbs(page.captured(2).toDouble() - reference.height() * 0.75) <= 1);
        runTool(tool("pdftoppm", "poppler-utils"), {"-r", "96", "-png", "-singlefile", file, rendered});
    }
    const QImage image = rgb(QImage(rendered + ".png"));
    QVERIFY2(!image.isNull(), "the reader made no picture");
    QVERIFY(qAbs(image.width() - reference.width()) <= 1 && qAbs(image.height() - reference.height()) <= 1);
    const RedMatch match = compareRed(reference, image);
    QVERIFY2(match.covered > 0.95, qPrintable(QString::number(match.covered)));
    QVERIFY2(match.ratio > 0.6 && match.ratio < 1.6, qPrintable(QString::number(match.ratio)));
}

void TestExport::tables()
{
    TForm1 form({7, 33});

    const QorRun tsv = runQor({"--export", path("t.tsv"), "--p0", "7", "--p2", "33"});
    QCOMPARE(tsv.status, 0);
    QFile tsvFile(path("t.tsv"));
    QVERIFY(tsvFile.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(tsvFile.readAll()), form.Chart1->tableText());

    // CSV: the same rows, commas, CRLF, a dot as the decimal mark even in a German session
    const QorRun csv = runQor({"--export", path("t.csv"), "--p0", "7", "--p2", "33"},
                              {"LANG=de_DE.UTF-8", "LC_ALL=de_DE.UTF-8"});
    QCOMPARE(csv.status, 0);
    QFile csvFile(path("t.csv"));
    QVERIFY(csvFile.open(QIODevice::ReadOnly));
    const QByteArray text = csvFile.readAll();
    // the live column's header names the curve, quoted for its comma: Тул,"Тко: P0=7, P2=33"
    QByteArray expected = QStringLiteral("\u0422\u0443\u043B,\"\u0422\u043A\u043E: P0=7, P2=33\"\r\n").toUtf8();
    for (int tul = curve::TulFirst; tul <= curve::TulLast; ++tul)
        expected += QByteArray::number(tul) + ',' + QByteArray::number(curve::CalcTko(7, 33, tul)) + "\r\n";
    QCOMPARE(text, expected);
}

void TestExport::csvQuotesWhereNeeded()
{
    std::vector<TChartPoint> points(2);
    points[0].x = 1.5;
    points[0].y = -0.25;
    points[1].x = 1e-7;
    points[1].y = 12345678;
    QCOMPARE(chart::commaSeparated(chart::curveTable(points, QStringLiteral("a,b"), QStringLiteral("say \"hi\"\nthere"))),
             QByteArray("\"say \"\"hi\"\"\nthere\",\"a,b\"\r\n-0.25,1.5\r\n12345678,9.9999999999999995e-08\r\n"));
}

// Save from the window writes what the window shows now: after a zoom, the zoomed chart.
void TestExport::saveWritesTheViewShownNow()
{
    const std::unique_ptr<TForm1> form = showDesignedForm();
    QVERIFY(form);
    TChart &chart = *form->Chart1;
    chartdriver::showView(chart, {40, 60}, {-20, 0});
    QVERIFY(chart.isZoomed());
    QCOMPARE(saveChart(chart, path("zoomed.png"), ChartFileType::Png), QString());
    QCOMPARE(rgb(QImage(path("zoomed.png"))), rgb(chart.grab().toImage()));

    // a failed save names the file and why, and leaves what was there
    QFile old(path("keep.png"));
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    const QString intoFile = path("keep.png") + QStringLiteral("/x.png");
    const QString error = saveChart(chart, intoFile, ChartFileType::Png);
    QVERIFY2(error.contains(intoFile), qPrintable(error));
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("old"));
}

// Zoomed in, the curve runs out of the plot: in the SVG, as read by rsvg-convert, it ends at the
// plot's edge as in the window and the PNG (Qt's SVG writer drops the painter's clip).
void TestExport::svgClipsTheCurveToThePlot()
{
    const std::unique_ptr<TForm1> form = showDesignedForm();
    QVERIFY(form);
    TChart &chart = *form->Chart1;
    chartdriver::showView(chart, {40, 60}, {-20, 0});
    QCOMPARE(saveChart(chart, path("zoomed.svg"), ChartFileType::Svg), QString());
    runTool(tool("rsvg-convert", "librsvg2-bin"),
            {"--background-color=white", "-o", path("zoomed-svg.png"), path("zoomed.svg")});
    const QImage image = rgb(QImage(path("zoomed-svg.png")));
    QVERIFY(qAbs(image.width() - chart.width()) <= 1 && qAbs(image.height() - chart.height()) <= 1);
    const ChartGeometry g = chart.chartGeometry();
    const QRect plot = g.plotRect.adjusted(-1, -1, 1, 1);   // antialiased by another renderer
    int inside = 0, outside = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (isRed(image.pixel(x, y)) && !g.legendRect.contains(x, y))   // the legend's sample line
                ++(plot.contains(x, y) ? inside : outside);
    QVERIFY2(inside > 100, "no curve in the plot");
    QCOMPARE(outside, 0);
}

void TestExport::largestPdfOpensInReaders_data()
{
    QTest::addColumn<QString>("size");
    QTest::addColumn<double>("width");    // the page in points
    QTest::addColumn<double>("height");
    QTest::newRow("20000x20000") << "20000x20000" << 14400.0 << 14400.0;
    QTest::newRow("20000x5000") << "20000x5000" << 14400.0 << 3600.0;
    QTest::newRow("5000x19999") << "5000x19999" << 3600.0 << 14399.0;
    QTest::newRow("19200x19200: the largest page at 96 dpi") << "19200x19200" << 14400.0 << 14400.0;
}

// PDF readers commonly stop at pages of 14,400 points: the largest chart still opens, the same
// pixels on a page no larger, and shows the curve.
void TestExport::largestPdfOpensInReaders()
{
    QFETCH(QString, size);
    QFETCH(double, width);
    QFETCH(double, height);
    const QString file = path(QStringLiteral("large-%1.pdf").arg(size));
    const QorRun run = runQor({"--export", file, "--size", size});
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.status, 0);
    const QString info = QString::fromUtf8(runTool(tool("pdfinfo", "poppler-utils"), {file}));
    const QRegularExpressionMatch page =
        QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+) pts")).match(info);
    QVERIFY2(page.hasMatch(), qPrintable(info));
    QVERIFY2(qAbs(page.captured(1).toDouble() - width) <= 1 && qAbs(page.captured(2).toDouble() - height) <= 1,
             qPrintable(info));
    // rendered small by poppler: a picture with the curve in it
    const QString rendered = path(QStringLiteral("large-%1").arg(size));
    runTool(tool("pdftoppm", "poppler-utils"), {"-scale-to", "1200", "-png", "-singlefile", file, rendered});
    const QImage image = rgb(QImage(rendered + ".png"));
    QVERIFY2(!image.isNull(), "poppler made no picture");
    int red = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            red += isRed(image.pixel(x, y));
    QVERIFY2(red > 20, "no curve on the page");
}

void TestExport::picturesNameTheirCurves_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("kept");
    for (const char *type : {"png", "svg", "pdf"}) {
        QTest::addRow("%s", type) << QString::fromLatin1(type) << false;
        QTest::addRow("%s, with a kept curve", type) << QString::fromLatin1(type) << true;
    }
}

// A picture sent on says which curve it shows, in its metadata as each format's readers show it:
// PNG text chunks, the SVG's <title> and <desc>, the PDF's title (the pixels are the window's,
// pngIsTheWindowsChart). With the kept curve, both are named.
void TestExport::picturesNameTheirCurves()
{
    QFETCH(QString, type);
    QFETCH(bool, kept);
    TForm1 form({23, 14});
    QString expected = QStringLiteral("\u0422\u043A\u043E: P0=23, P2=14");   // "Тко: "
    if (kept) {
        TFastLineSeries *reference = form.Chart1->addSeries(std::make_unique<TFastLineSeries>());
        reference->setTitle(QStringLiteral("kept: P0=20, P2=10"));
        curve::SweepCurve(20, 10, [reference](curve::CurveSample s) { reference->addXY(s.Tko, s.Tul); });
        expected += QStringLiteral("; kept: P0=20, P2=10");
    }
    const QString file = path(QStringLiteral("named-%1.%2").arg(kept).arg(type));
    QCOMPARE(saveChart(*form.Chart1, file, *chartFileType(file)), QString());

    QString title, description;
    if (type == u"png") {
        QImageReader reader(file);
        title = reader.text(QStringLiteral("Title"));
        description = reader.text(QStringLiteral("Description"));
    } else if (type == u"svg") {
        QFile svg(file);
        QVERIFY(svg.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&svg);
        while (xml.readNextStartElement() && xml.name() != u"svg") {}
        while (xml.readNextStartElement()) {   // the document's own, before any drawing
            if (xml.name() == u"title")
                title = xml.readElementText();
            else if (xml.name() == u"desc")
                description = xml.readElementText();
            else
                xml.skipCurrentElement();
        }
    } else {
        const QString info = QString::fromUtf8(runTool(tool("pdfinfo", "poppler-utils"), {file}));
        title = QRegularExpression(QStringLiteral("^Title:\\s+(.*)$"), QRegularExpression::MultilineOption)
                    .match(info).captured(1);
        description = expected;   // PDF has a title alone
    }
    QCOMPARE(title, expected);
    QVERIFY2(description.contains(expected), qPrintable(description));
    // the description explains the names by the chart's own title, the formula
    QVERIFY2(description.contains(form.Chart1->titleText().join(u'\n')) || type == u"pdf", qPrintable(description));
}

// Opening a pipe for writing waits until a program reads it; the window must not wait (it would
// stop answering), so there a pipe nobody reads is a failure said at once. A hang shows as the
// writer still running when the deadline is reached; the reader opened then lets it end.
void TestExport::pipeWithoutReaderFailsAtOnce()
{
    const QString fifo = path(QStringLiteral("nobody.png"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    auto writing = std::async(std::launch::async, [&fifo] {
        return writeFileBytes(fifo, QByteArray(100, 'x'), PipeReader::Required);
    });
    if (writing.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
        QFile reader(fifo);   // ends the waiting writer
        QVERIFY(reader.open(QIODevice::ReadOnly));
        reader.readAll();
        writing.wait();
        QFAIL("writing to a pipe nobody reads waited for a reader");
    }
    const QString error = writing.get();
    QVERIFY2(error.contains(fifo) && error.contains(QStringLiteral("nobody is reading the pipe")), qPrintable(error));
}

// With a reader at the other end, the whole file goes through, also when it is many times what a
// pipe holds (the writer waits for the reader between writes, as a file's writer waits for the disk).
void TestExport::pipeWithReaderGetsTheWholeFile()
{
    const QString fifo = path(QStringLiteral("read.png"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // open now, without waiting for a writer: the pipe has its reader before the write starts
    const int reader = ::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    QVERIFY(reader >= 0);
    QByteArray bytes(4 << 20, '\0');
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i * 7 % 251);
    auto writing = std::async(std::launch::async, [&fifo, &bytes] {
        return writeFileBytes(fifo, bytes, PipeReader::Required);
    });
    // until the writer closes its end: poll() waits for data, and reports the end once a writer
    // has come and gone
    QByteArray received;
    for (;;) {
        pollfd waiting{reader, POLLIN, 0};
        if (::poll(&waiting, 1, 20000) <= 0)
            break;
        char chunk[65536];
        const ssize_t got = ::read(reader, chunk, sizeof chunk);
        if (got > 0)
            received.append(chunk, got);
        else if (got == 0 || errno != EAGAIN)
            break;
    }
    ::close(reader);
    QCOMPARE(writing.get(), QString());
    QCOMPARE(received.size(), bytes.size());
    QVERIFY(received == bytes);
}

QTEST_MAIN(TestExport)
#include "tst_export.moc"
