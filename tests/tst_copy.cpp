// The window's own keys beyond the buttons: the copy key puts the current curve on the clipboard
// as a table and a picture, Home restores the axes after a zoom or pan. Neither moves the focus,
// presses a button or repaints the chart.
#include "app/TApplication.h"
#include "chart/TChart.h"
#include "chart/TFastLineSeries.h"
#include "chartdriver.h"
#include "curve/curve.h"
#include "form/Unit1.h"
#include "formsuite.h"
#include "testsupport.h"
#include "tools/chartfile.h"
#include "tools/private/curvevalues.h"
#include "tools/private/valueswindow.h"
#include "userlocale.h"

#include <QtTest>
#include <QClipboard>
#include <QMimeData>
#include <QTableView>
#include <QTemporaryDir>

#include <memory>

namespace {

// The table for P0 and P2 written out plainly: whole numbers in ASCII digits with a hyphen-minus,
// as every locale QOR is tested in writes numbers below 1000 (tableInUsersLocale shows the rest),
// the live column headed by the curve's name.
QString expectedTable(int p0, int p2)
{
    // "Тул", "Тко: P0=…, P2=…"
    QString text = QStringLiteral("\u0422\u0443\u043B\t\u0422\u043A\u043E: P0=%1, P2=%2\n").arg(p0).arg(p2);
    for (int tul = curve::TulFirst; tul <= curve::TulLast; ++tul)
        text += QString::number(tul) + u'\t' + QString::number(curve::CalcTko(p0, p2, tul)) + u'\n';
    return text;
}

const QMimeData *clipboardData()
{
    return QGuiApplication::clipboard()->mimeData();
}

}  // namespace

class TestCopy : public FormSuite
{
    Q_OBJECT
private slots:

    void tableOfStartingCurve();
    void tableInUsersLocale();
    void copyKeys_data();
    void copyKeys();
    void followsPressesAndZoom_data();
    void followsPressesAndZoom();
    void copyChangesNothingElse();
    void homeRestoresAxes_data();
    void homeRestoresAxes();
    void everyTableNamesItsCurvesPlainly_data();
    void everyTableNamesItsCurvesPlainly();

private:
    void copyWithCtrlC();

};

// Ctrl+C to the focused button; the clipboard must hold a new item, with a picture.
void TestCopy::copyWithCtrlC()
{
    QGuiApplication::clipboard()->setText(QStringLiteral("nothing copied"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
    QVERIFY(clipboardData());
    QVERIFY(clipboardData()->hasImage());
}

// The whole text for the starting curve: a header of the axis titles, then one row per sample.
void TestCopy::tableOfStartingCurve()
{
    copyWithCtrlC();
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(clipboardData()->text(), expectedTable(20, 10));
    const QStringList lines = clipboardData()->text().split(u'\n');
    QCOMPARE(lines.size(), 1 + 61 + 1);   // header, the samples, the empty end of the last line
    QCOMPARE(lines[1], QStringLiteral("-40\t80"));
    QCOMPARE(lines[61], QStringLiteral("20\t20"));
}

// The table writes numbers as the user's locale does, so that a spreadsheet in that locale
// reads them as numbers: thousands grouped, decimals after the locale's mark. The heating
// curve's whole numbers under 100 look alike in every locale, so a chart of its own holds
// thousands and fractions. (CTest runs this under C, de_DE and ru_RU.)
void TestCopy::tableInUsersLocale()
{
    TChart chart;
    chart.setBottomAxisTitle(QStringLiteral("X"));
    chart.setLeftAxisTitle(QStringLiteral("Y"));
    TFastLineSeries *series = chart.addSeries(std::make_unique<TFastLineSeries>());
    series->addXY(1234.5, -0.25);
    series->addXY(-2000, 3.125);
    const QString nbsp(QChar(0x00A0));
    QCOMPARE(chart.tableText(),
             inUsersLocale("Y\tX\n-0.25\t1,234.5\n3.125\t-2,000\n",
                           "Y\tX\n-0,25\t1.234,5\n3,125\t-2.000\n",
                           "Y\tX\n-0,25\t1" + nbsp + "234,5\n3,125\t-2" + nbsp + "000\n"));
}

void TestCopy::copyKeys_data()
{
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<QString>("focus");
    QTest::newRow("Ctrl+C on P0's <<") << QKeySequence(Qt::CTRL | Qt::Key_C) << "sbP0minus";
    QTest::newRow("Ctrl+C on P2's >>") << QKeySequence(Qt::CTRL | Qt::Key_C) << "sbP2plus";
    for (const QKeySequence &key : QKeySequence::keyBindings(QKeySequence::Copy))
        QTest::newRow(qPrintable("standard copy key " + key.toString())) << key << "sbP2minus";
}

void TestCopy::copyKeys()
{
    QFETCH(QKeySequence, key);
    QFETCH(QString, focus);
    auto *button = form->findChild<QPushButton *>(focus);
    button->setFocus();
    QGuiApplication::clipboard()->setText(QStringLiteral("nothing copied"));
    QTest::keySequence(button, key);
    QVERIFY(clipboardData());
    QCOMPARE(clipboardData()->text(), expectedTable(20, 10));
    QVERIFY(clipboardData()->hasImage());
    QCOMPARE(QApplication::focusWidget(), button);
}

// After presses and a zoom the clipboard holds the current curve and the chart as shown: the
// image is what grabbing the chart gives, at its size.
void TestCopy::followsPressesAndZoom_data()
{
    QTest::addColumn<bool>("zoom");
    QTest::newRow("after presses") << false;
    QTest::newRow("after presses and a zoom") << true;
}

void TestCopy::followsPressesAndZoom()
{
    QFETCH(bool, zoom);
    QTest::mouseClick(form->sbP0plus, Qt::LeftButton);
    QTest::mouseClick(form->sbP2plus, Qt::LeftButton);
    QTest::mouseClick(form->sbP2plus, Qt::LeftButton);
    QCOMPARE(Unit1::P0, 21);
    QCOMPARE(Unit1::P2, 12);
    if (zoom) {
        chartdriver::zoomIntoMiddle(*form->Chart1);
        QVERIFY(form->Chart1->isZoomed());
    }
    QTRY_VERIFY(form->Chart1->paintCount() > 0);
    QCoreApplication::processEvents();   // the chart has painted what the presses asked for

    copyWithCtrlC();
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(clipboardData()->text(), expectedTable(21, 12));
    const QImage image = qvariant_cast<QImage>(clipboardData()->imageData());
    QCOMPARE(image.size(), QSize(841, 457));
    QCOMPARE(image.size(), form->Chart1->size());
    QCOMPARE(image.convertToFormat(QImage::Format_RGB32),
             form->Chart1->grab().toImage().convertToFormat(QImage::Format_RGB32));
}

// The copy neither moves the focus nor asks the chart to repaint, and leaves the curve alone.
void TestCopy::copyChangesNothingElse()
{
    form->sbP2minus->setFocus();
    QTRY_VERIFY(form->Chart1->paintCount() > 0);
    QCoreApplication::processEvents();
    const int painted = form->Chart1->paintCount();
    copyWithCtrlC();
    if (QTest::currentTestFailed())
        return;
    QCoreApplication::processEvents();
    QCOMPARE(form->Chart1->paintCount(), painted);
    QCOMPARE(QApplication::focusWidget(), form->sbP2minus);
    QCOMPARE(Unit1::P0, 20);
    QCOMPARE(Unit1::P2, 10);
    QCOMPARE(form->Series1->count(), 61);
    QVERIFY(!form->Chart1->isZoomed());
}

// Home gives back the designed ranges after a zoom, a pan, or both, and after none changes
// nothing; the focus stays where it was and no button is pressed.
void TestCopy::homeRestoresAxes_data()
{
    QTest::addColumn<bool>("zoom");
    QTest::addColumn<bool>("pan");
    QTest::newRow("after a zoom") << true << false;
    QTest::newRow("after a pan") << false << true;
    QTest::newRow("after a zoom and a pan") << true << true;
    QTest::newRow("nothing to restore") << false << false;
}

void TestCopy::homeRestoresAxes()
{
    QFETCH(bool, zoom);
    QFETCH(bool, pan);
    TChart *chart = form->Chart1;
    const chart::AxisRange designedX{0, 100}, designedY{-45, 25};
    QCOMPARE(chart->view().x, designedX);
    QCOMPARE(chart->view().y, designedY);
    form->sbP0plus->setFocus();
    if (zoom)
        chartdriver::zoomIntoMiddle(*chart);
    if (pan)   // left and down by a sixth of the view: the data moves right and up
        chartdriver::panBy(*chart, -(chart->view().x.maximum - chart->view().x.minimum) / 6,
                           -(chart->view().y.maximum - chart->view().y.minimum) / 6);
    QCOMPARE(chart->isZoomed(), zoom || pan);

    QTest::keyClick(form->sbP0plus, Qt::Key_Home);
    QVERIFY(!chart->isZoomed());
    QCOMPARE(chart->view().x, designedX);
    QCOMPARE(chart->view().y, designedY);
    QCOMPARE(QApplication::focusWidget(), form->sbP0plus);
    QCOMPARE(Unit1::P0, 20);
    QCOMPARE(Unit1::P2, 10);

    // the view is restored on screen too: the picture is the one of a chart never zoomed
    TForm1 fresh;
    fresh.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fresh));
    QCOMPARE(chart->toImage(), fresh.Chart1->toImage());
}

// Every table the program gives out names the curves it holds in its header (the live one by P0
// and P2, as the kept one is named) and holds plain numbers: a right-to-left locale (he_IL)
// writes its minus with a bidirectional mark for the screen, which a file or the clipboard must
// not carry. Copied from either window and saved, with and without a kept curve.
void TestCopy::everyTableNamesItsCurvesPlainly_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<bool>("kept");
    for (const char *from : {"copy key", "values window", "TSV file", "CSV file"}) {
        QTest::newRow(qPrintable(QStringLiteral("%1, live curve").arg(QLatin1String(from)))) << from << false;
        QTest::newRow(qPrintable(QStringLiteral("%1, with a kept curve").arg(QLatin1String(from)))) << from << true;
    }
}

void TestCopy::everyTableNamesItsCurvesPlainly()
{
    QFETCH(QString, from);
    QFETCH(bool, kept);
    QWidget *focus = QApplication::focusWidget();
    if (kept) {
        QTest::keyClick(focus, Qt::Key_K, Qt::ControlModifier);
        QTest::mouseClick(form->sbP0minus, Qt::LeftButton);   // the two curves differ
    }
    QString text;
    if (from == u"copy key") {
        QTest::keyClick(focus, Qt::Key_C, Qt::ControlModifier);
        text = QGuiApplication::clipboard()->text();
    } else if (from == u"values window") {
        QTest::keyClick(focus, Qt::Key_T, Qt::ControlModifier);
        ValuesWindow *values = form->findChild<ValuesWindow *>();
        QVERIFY(values);
        QTRY_COMPARE(values->model()->columnCount(), kept ? 3 : 2);
        QTest::keyClick(values->table(), Qt::Key_C, Qt::ControlModifier);
        text = QGuiApplication::clipboard()->text();
    } else {
        QTemporaryDir dir(QDir::currentPath() + QStringLiteral("/tst_copy-XXXXXX"));
        const bool csv = from == u"CSV file";
        const QString file = dir.filePath(csv ? QStringLiteral("t.csv") : QStringLiteral("t.tsv"));
        QCOMPARE(saveChart(*form->Chart1, file, csv ? ChartFileType::Csv : ChartFileType::Tsv), QString());
        QFile read(file);
        QVERIFY(read.open(QIODevice::ReadOnly));
        text = QString::fromUtf8(read.readAll());
    }
    const QString header = text.section(u'\n', 0, 0);
    const QString live = kept ? QStringLiteral("P0=19, P2=10") : QStringLiteral("P0=20, P2=10");
    QVERIFY2(header.contains(QStringLiteral("\u0422\u043A\u043E: ") + live), qPrintable(header));   // "Тко: "
    QVERIFY2(!kept || header.contains(QStringLiteral("P0=20, P2=10")), qPrintable(header));
    const QString firstRow = text.section(u'\n', 1, 1);
    QVERIFY2(firstRow.startsWith(QStringLiteral("-40")), qPrintable(firstRow));
    QCOMPARE(firstRow.count(from == u"CSV file" ? u',' : u'\t'), kept ? 2 : 1);
    for (QChar c : text) {
        const char16_t u = c.unicode();
        const bool mark = u == 0x200E || u == 0x200F || u == 0x061C || (u >= 0x202A && u <= 0x202E)
                          || (u >= 0x2066 && u <= 0x2069);
        QVERIFY2(!mark, qPrintable(QStringLiteral("U+%1 in %2").arg(int(u), 4, 16, QLatin1Char('0')).arg(text.left(80))));
    }
}

QTEST_MAIN(TestCopy)
#include "tst_copy.moc"
