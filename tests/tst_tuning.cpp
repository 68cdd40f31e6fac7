// The tuning aids on the real window: the kept curve (where and how it is drawn, what the
// tooltip, table and description say of it, what it survives), the design-point dialog (its
// answer applied as one press, invalid input refused), the chart's menu and the keys' help.
#include "app/TApplication.h"
#include "chart/TChart.h"
#include "chart/TFastLineSeries.h"
#include "chart/scale/localenumbers.h"
#include "curve/curve.h"
#include "chartdriver.h"
#include "form/Unit1.h"
#include "form/accessibility.h"
#include "testsupport.h"
#include "tools/private/chartmenu.h"
#include "tools/private/designpointdialog.h"
#include "tools/private/keptcurve.h"
#include "tools/private/keyshelp.h"
#include "tools/private/placebeside.h"
#include "tools/private/typevaluesdialog.h"
#include "userlocale.h"

#include <QtTest>
#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QToolTip>

#include <memory>

namespace {

QAction *action(TForm1 &form, const char *name)
{
    return form.findChild<QAction *>(QLatin1String(name));
}

QPoint pixelOf(const TChart &chart, double x, double y)
{
    const ChartGeometry g = chart.chartGeometry();
    return QPointF(g.xMap.toPixel(x), g.yMap.toPixel(y)).toPoint();
}

qint64 overlap(const QRect &a, const QRect &b)
{
    const QRect both = a.intersected(b);
    return both.isValid() ? qint64(both.width()) * both.height() : 0;
}

// What a window at `r` hides of the plot and of the windows placed before it.
qint64 hidden(const PlacementRoom &room, const QRect &r)
{
    qint64 area = overlap(r, room.plot);
    for (const QRect &placed : room.placed)
        area += overlap(r, placed);
    return area;
}

QImage chartImage(TChart &chart)
{
    settle();
    return chart.toImage().convertToFormat(QImage::Format_RGB32);
}

bool isGrey(QRgb c)
{
    return qRed(c) == qGreen(c) && qGreen(c) == qBlue(c) && qRed(c) > 90 && qRed(c) < 200;
}

QString restAt(TChart &chart, QPoint pixel)
{
    QHelpEvent help(QEvent::ToolTip, pixel, chart.mapToGlobal(pixel));
    QCoreApplication::sendEvent(&chart, &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

DesignPointDialog *openDesignDialog(TForm1 &form)
{
    action(form, "actionDesignPoint")->trigger();
    auto *dialog = form.findChild<DesignPointDialog *>();
    if (dialog && !QTest::qWaitForWindowExposed(dialog))
        return nullptr;
    return dialog;
}

// Types `text` as keys do, any script's characters included (keyClicks sends Latin-1 only).
void typeText(QWidget *widget, const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(widget, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// A label of the dialog showing `text`, where the user sees it.
bool showsText(QWidget *dialog, const QString &text)
{
    const QList<QLabel *> labels = dialog->findChildren<QLabel *>();
    return std::any_of(labels.begin(), labels.end(), [&](QLabel *l) { return l->isVisible() && l->text() == text; });
}

}  // namespace

class TestTuning : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void keptCurveGreyBehindTheLiveOne();
    void keptCurveInTooltipTableAndDescription();
    void keptCurveSurvivesPressesAndViewsAndGoes();
    void forgettingLeavesTheDesignedPicture();
    void designPointAppliedAsOnePress();
    void designPointInput_data();
    void designPointInput();
    void designPointErrorsNameTheirPoint_data();
    void designPointErrorsNameTheirPoint();
    void designPointAnswerThatCannotFit_data();
    void designPointAnswerThatCannotFit();
    void designPointsOnTheChart();
    void typedValues_data();
    void typedValues();
    void menuOrder_data();
    void menuOrder();
    void menuKeysOpenTheMenu_data();
    void menuKeysOpenTheMenu();
    void helpListsEveryKey();
    void menuMnemonicsAreUnique();
    void textsInTheUsersLanguage();
    void toolWindowsKeepThePlotInSight_data();
    void toolWindowsKeepThePlotInSight();

private:
    std::unique_ptr<TForm1> form;
};

void TestTuning::initTestCase()
{
    prepareApplication();
}

void TestTuning::init()
{
    form = showDesignedForm();
    QVERIFY(form);
}

void TestTuning::cleanup()
{
    QToolTip::hideText();
    form.reset();
}

void TestTuning::keptCurveGreyBehindTheLiveOne()
{
    TChart &chart = *form->Chart1;
    action(*form, "actionKeep")->trigger();
    for (int i = 0; i < 5; ++i)
        form->sbP2plus->click();   // P2 15: steeper, crossing the kept curve at Tul 20
    const QImage withKept = chartImage(chart);

    // the live curve alone, for comparison
    TForm1 alone;
    for (int i = 0; i < 5; ++i)
        alone.sbP2plus->click();
    alone.resize(form->size());
    alone.Chart1->resize(chart.size());
    const QImage liveOnly = chartImage(*alone.Chart1);

    // every pixel of the live curve is the same with the kept curve behind it
    int red = 0;
    for (int y = 0; y < liveOnly.height(); ++y)
        for (int x = 0; x < liveOnly.width(); ++x)
            if (isRed(liveOnly.pixel(x, y))) {
                ++red;
                QVERIFY2(withKept.pixel(x, y) == liveOnly.pixel(x, y),
                         qPrintable(QStringLiteral("live curve changed at %1,%2").arg(x).arg(y)));
            }
    QVERIFY(red > 500);

    // grey where the model puts the kept curve (P0 20, P2 10), away from the live one: the
    // pixels it changed there are neutral grey (the dashes leave gaps, so look a few pixels
    // about each sample)
    int greySamples = 0, samples = 0;
    curve::SweepCurve(20, 10, [&](curve::CurveSample s) {
        if (s.Tul > 5 || s.Tul < -30)
            return;   // the live curve runs close by at the warm end
        ++samples;
        const QPoint at = pixelOf(chart, s.Tko, s.Tul);
        bool changedToGrey = false;
        for (int dy = -4; dy <= 4; ++dy)
            for (int dx = -4; dx <= 4; ++dx) {
                const QPoint p = at + QPoint(dx, dy);
                if (withKept.pixel(p) != liveOnly.pixel(p)) {
                    QVERIFY(isGrey(withKept.pixel(p)) || qRed(withKept.pixel(p)) == qGreen(withKept.pixel(p)));
                    changedToGrey |= isGrey(withKept.pixel(p));
                }
            }
        greySamples += changedToGrey;
    });
    QVERIFY2(greySamples >= samples * 3 / 4, qPrintable(QStringLiteral("%1 of %2").arg(greySamples).arg(samples)));
    // nothing changed far from it: the top left of the plot, where neither curve goes
    const QPoint farAway = pixelOf(chart, 10, 20);
    QCOMPARE(withKept.copy(QRect(farAway, QSize(40, 20))), liveOnly.copy(QRect(farAway, QSize(40, 20))));
    // and not in the legend: its box is the same as without the kept curve
    const QRect legend = chart.chartGeometry().legendRect.adjusted(0, 0, 3, 3);
    QCOMPARE(withKept.copy(legend), liveOnly.copy(legend));
}

void TestTuning::keptCurveInTooltipTableAndDescription()
{
    TChart &chart = *form->Chart1;
    action(*form, "actionKeep")->trigger();
    for (int i = 0; i < 3; ++i)
        form->sbP0plus->click();   // P0 23, P2 10: at Tul -10, 56 against the kept 50
    settle();
    // the kept curve named with its values, on a line of its own
    QCOMPARE(restAt(chart, pixelOf(chart, 56, -10)),
             QStringLiteral("Тул = -10 °C → Тко = 56 °C\nkept: P0=20, P2=10 → 50 °C"));

    const QStringList rows = chart.tableText().split(u'\n');
    QCOMPARE(rows.first(), QStringLiteral("Тул\tТко: P0=23, P2=10\tkept: P0=20, P2=10"));
    QCOMPARE(rows.at(1), QStringLiteral("-40\t86\t80"));   // (63 * 10) / 10 + 23 against 80
    QCOMPARE(rows.at(61), QStringLiteral("20\t26\t20"));
    QCOMPARE(rows.size(), 63);   // header, 61 rows, the empty rest after the last newline

    // the plot's key names it too, in the plot's top right corner, clear of the live curve
    const ChartGeometry g = chart.chartGeometry();
    QCOMPARE(g.referenceKey.text, QStringLiteral("kept: P0=20, P2=10"));
    QVERIFY(g.plotRect.contains(g.referenceKey.box));
    const QImage image = chartImage(chart);
    int dark = 0, red = 0, grey = 0;
    for (int y = g.referenceKey.box.top(); y <= g.referenceKey.box.bottom(); ++y)
        for (int x = g.referenceKey.box.left(); x <= g.referenceKey.box.right(); ++x) {
            const QRgb c = image.pixel(x, y);
            dark += qGray(c) < 100;
            red += isRed(c);
            grey += isGrey(c);
        }
    QVERIFY2(dark > 40 && grey > 10 && red == 0, qPrintable(QStringLiteral("%1 dark, %2 grey, %3 red").arg(dark).arg(grey).arg(red)));

    // P0 + 3 raises each Tko by 3 + (3 * 10) / 10 = 6
    QVERIFY2(chart.describe().endsWith(QStringLiteral("; 6 °C higher than the kept curve")), qPrintable(chart.describe()));
    form->sbP2minus->click();
    form->sbP2minus->click();
    QVERIFY2(chart.describe().contains(QStringLiteral("from ")) && chart.describe().contains(QStringLiteral(" lower to ")),
             qPrintable(chart.describe()));
}

void TestTuning::keptCurveSurvivesPressesAndViewsAndGoes()
{
    TChart &chart = *form->Chart1;
    QAction *keep = action(*form, "actionKeep");
    QVERIFY(keep);
    QCOMPARE(keep->shortcutContext(), Qt::WindowShortcut);
    QTest::keySequence(form.get(), keep->shortcut());   // the key, from the focused button
    QCOMPARE(chart.seriesCount(), 2);
    const std::vector<TChartPoint> kept = chart.series(1)->points();
    QCOMPARE(int(kept.size()), 61);

    form->sbP2plus->click();
    form->sbP0minus->click();
    chartdriver::zoomIntoMiddle(chart);
    QVERIFY(chart.isZoomed());
    QTest::keyClick(form.get(), Qt::Key_Home);
    QCOMPARE(chart.series(1)->count(), 61);
    for (std::size_t i = 0; i < kept.size(); ++i) {
        QCOMPARE(chart.series(1)->points()[i].x, kept[i].x);
        QCOMPARE(chart.series(1)->points()[i].y, kept[i].y);
    }
    QCOMPARE(chart.series(0)->count(), 61);   // the live curve is P0 19, P2 11
    QCOMPARE(chart.series(0)->points().back().x, double(curve::CalcTko(19, 11, -40)));

    QTest::keySequence(form.get(), keep->shortcut());   // again: forgotten
    QCOMPARE(chart.series(1)->count(), 0);
    QVERIFY(!chart.tableText().contains(QStringLiteral("kept")));
    QVERIFY(!chart.describe().contains(QStringLiteral("kept")));
    QVERIFY(!keep->text().contains(QStringLiteral("Forget")));
}

void TestTuning::forgettingLeavesTheDesignedPicture()
{
    const QImage designed = chartImage(*form->Chart1);
    action(*form, "actionKeep")->trigger();
    form->sbP2plus->click();
    QVERIFY(chartImage(*form->Chart1) != designed);
    form->sbP2minus->click();
    action(*form, "actionKeep")->trigger();
    QCOMPARE(chartImage(*form->Chart1), designed);
}

void TestTuning::designPointAppliedAsOnePress()
{
    DesignPointDialog *dialog = openDesignDialog(*form);
    QVERIFY(dialog);
    QVERIFY(dialog->isModal());
    dialog->tulEdit->setText(QStringLiteral("-14"));
    dialog->tkoEdit->setText(QStringLiteral("55"));
    dialog->secondPoint->setChecked(true);
    dialog->tul2Edit->setText(QStringLiteral("15"));
    dialog->tko2Edit->setText(QStringLiteral("30"));
    QVERIFY(dialog->answer());
    const int p0 = dialog->answer()->P0, p2 = dialog->answer()->P2;
    QVERIFY(p0 != 20 || p2 != 10);
    QVERIFY2(dialog->resultLabel->text().contains(QStringLiteral("P0 %1, P2 %2").arg(p0).arg(p2)),
             qPrintable(dialog->resultLabel->text()));

    QPushButton *apply = dialog->buttons->button(QDialogButtonBox::Ok);
    QVERIFY(apply->isEnabled());
    const int paints = paintsCausedBy(*form->Chart1, [&] { apply->click(); });
    QCOMPARE(paints, 1);
    QCOMPARE(Unit1::P0, p0);
    QCOMPARE(Unit1::P2, p2);
    QCOMPARE(form->lbP0->text(), QStringLiteral("P0=%1").arg(p0));
    QCOMPARE(form->lbP2->text(), QStringLiteral("P2=%1").arg(p2));
    const std::vector<curve::CurveSample> expected = expectedSeries(p0, p2);
    const auto &pts = form->Series1->points();
    QCOMPARE(pts.size(), expected.size());
    for (std::size_t i = 0; i < pts.size(); ++i) {
        QCOMPARE(pts[i].x, double(expected[i].Tko));
        QCOMPARE(pts[i].y, double(expected[i].Tul));
    }
}

void TestTuning::designPointInput_data()
{
    QTest::addColumn<QString>("tul");
    QTest::addColumn<QString>("tko");
    QTest::addColumn<QString>("reason");   // empty: accepted
    QTest::newRow("whole numbers") << "-14" << "55" << "";
    QTest::newRow("typographic minus") << QStringLiteral("\u221214") << "55" << "";
    QTest::newRow("empty") << "" << "55" << "Enter Тул and the wanted Тко.";
    QTest::newRow("not a number") << "cold" << "55" << "Тул must be a whole number.";
    QTest::newRow("a fraction") << "-14" << "55.5" << "Тко must be a whole number.";
    QTest::newRow("Tul below -40") << "-41" << "55" << "Тул must be from −40 to 20 °C.";
    QTest::newRow("Tul above 20") << "21" << "55" << "Тул must be from −40 to 20 °C.";
    QTest::newRow("Tko 0") << "-14" << "0" << "Тко must be from 1 to 95 °C.";
    QTest::newRow("Tko 96") << "-14" << "96" << "Тко must be from 1 to 95 °C.";
    // a Tul that can't be used says so before the Tko is typed
    QTest::newRow("Tul above 20, no Tko yet") << "25" << "" << "Тул must be from −40 to 20 °C.";
    QTest::newRow("Tul a fraction, no Tko yet") << "-12.5" << "" << "Тул must be a whole number.";
    QTest::newRow("Tko a fraction, no Tul yet") << "" << "55.5" << "Тко must be a whole number.";
}

void TestTuning::designPointInput()
{
    QFETCH(QString, tul);
    QFETCH(QString, tko);
    QFETCH(QString, reason);
    DesignPointDialog *dialog = openDesignDialog(*form);
    QVERIFY(dialog);
    dialog->tulEdit->setText(tul);
    dialog->tkoEdit->setText(tko);
    QPushButton *apply = dialog->buttons->button(QDialogButtonBox::Ok);
    QCOMPARE(apply->isEnabled(), reason.isEmpty());
    if (!reason.isEmpty()) {
        QCOMPARE(dialog->resultLabel->text(), reason);
        if (reason != u"Enter Тул and the wanted Тко.")   // the dialog opens with that: no news
            QTRY_COMPARE(lastAnnouncement(form.get()), spokenNames(reason));   // said once typing pauses
        // Enter on a refused input changes nothing, and the text stays as typed
        QTest::keyClick(dialog->tkoEdit, Qt::Key_Return);
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->tulEdit->text(), tul);
        QCOMPARE(dialog->tkoEdit->text(), tko);
        QCOMPARE(Unit1::P2, 10);
        return;
    }
    QCOMPARE(dialog->resultLabel->text(),
             QStringLiteral("Nearest: P0 20, P2 10\nAt Тул -14 °C: Тко 54 °C (55 °C wanted; whole steps come no nearer)."));
    QTest::keyClick(dialog->tkoEdit, Qt::Key_Return);
    QTRY_VERIFY(!form->findChild<DesignPointDialog *>());
}

void TestTuning::designPointErrorsNameTheirPoint_data()
{
    QTest::addColumn<QStringList>("input");   // Tul, Tko, second Tul, second Tko
    QTest::addColumn<QString>("reason");
    QTest::newRow("second Tul out of range") << QStringList{"-14", "55", "21", "25"}
                                             << "Second point: Тул must be from −40 to 20 °C.";
    QTest::newRow("second Tko out of range") << QStringList{"-14", "55", "15", "96"}
                                             << "Second point: Тко must be from 1 to 95 °C.";
    QTest::newRow("first Tko out of range") << QStringList{"-14", "0", "15", "25"}
                                            << "First point: Тко must be from 1 to 95 °C.";
    QTest::newRow("second empty") << QStringList{"-14", "55", "", ""}
                                  << "Second point: Enter Тул and the wanted Тко.";
    QTest::newRow("one Tul twice") << QStringList{"-14", "55", "-14", "25"}
                                   << "The two points need different outdoor temperatures.";
    QTest::newRow("first Tul a fraction") << QStringList{"-12.5", "55", "15", "25"}
                                          << "First point: Тул must be a whole number.";
    QTest::newRow("second Tul a fraction") << QStringList{"-14", "55", "-12.5", "25"}
                                           << "Second point: Тул must be a whole number.";
    QTest::newRow("first Tul out of range") << QStringList{"-41", "55", "15", "25"}
                                            << "First point: Тул must be from −40 to 20 °C.";
    QTest::newRow("first Tko not a number") << QStringList{"-14", "warm", "15", "25"}
                                            << "First point: Тко must be a whole number.";
    QTest::newRow("second Tko a fraction") << QStringList{"-14", "55", "15", "25,5"}
                                           << "Second point: Тко must be a whole number.";
    QTest::newRow("first empty") << QStringList{"", "", "15", "25"}
                                 << "First point: Enter Тул and the wanted Тко.";
    // an error before an empty field, wherever it is
    QTest::newRow("first empty, second Tul out of range") << QStringList{"", "", "30", ""}
                                                          << "Second point: Тул must be from −40 to 20 °C.";
}

void TestTuning::designPointErrorsNameTheirPoint()
{
    QFETCH(QStringList, input);
    QFETCH(QString, reason);
    DesignPointDialog *dialog = openDesignDialog(*form);
    QVERIFY(dialog);
    dialog->secondPoint->setChecked(true);
    dialog->tulEdit->setText(input[0]);
    dialog->tkoEdit->setText(input[1]);
    dialog->tul2Edit->setText(input[2]);
    dialog->tko2Edit->setText(input[3]);
    QVERIFY(!dialog->buttons->button(QDialogButtonBox::Ok)->isEnabled());
    QCOMPARE(dialog->resultLabel->text(), reason);
}

// Points no allowed curve passes through: the answer says so, what the curve would need and the
// largest miss, blames no whole steps, and Enter does not apply it (the Apply button still does).
void TestTuning::designPointAnswerThatCannotFit_data()
{
    QTest::addColumn<QStringList>("input");   // Tul, Tko[, second Tul, second Tko]
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("p0");   // the nearest curve's
    QTest::addColumn<int>("p2");
    QTest::newRow("Tko rising with Tul") << QStringList{"-20", "20", "20", "51"}
        << "No allowed curve passes through these points: Тко would have to rise with Тул.\n"
           "The nearest, P0 35, P2 0, misses by up to 16 °C.\n"
           "At Тул -20 °C: Тко 35 °C (20 °C wanted).\nAt Тул 20 °C: Тко 35 °C (51 °C wanted)." << 35 << 0;
    QTest::newRow("rising, up to the top limit") << QStringList{"20", "95", "-10", "60"}
        << "No allowed curve passes through these points: Тко would have to rise with Тул.\n"
           "The nearest, P0 50, P2 6, misses by up to 27 °C.\n"
           "At Тул 20 °C: Тко 68 °C (95 °C wanted).\nAt Тул -10 °C: Тко 86 °C (60 °C wanted)." << 50 << 6;
    QTest::newRow("P0 below 0") << QStringList{"-34", "75", "-17", "8"}
        << "No allowed curve passes through these points: P0 would have to be below 0.\n"
           "The nearest, P0 0, P2 17, misses by up to 20 °C.\n"
           "At Тул -34 °C: Тко 57 °C (75 °C wanted).\nAt Тул -17 °C: Тко 28 °C (8 °C wanted)." << 0 << 17;
    QTest::newRow("P0 kept, at Tul = P0") << QStringList{"20", "60"}
        << "No curve with P0 20 passes through this point: every P2 gives the same Тко there.\n"
           "The nearest, P0 20, P2 10, misses by up to 40 °C.\n"
           "At Тул 20 °C: Тко 20 °C (60 °C wanted is out of reach there)." << 20 << 10;
}

void TestTuning::designPointAnswerThatCannotFit()
{
    QFETCH(QStringList, input);
    QFETCH(QString, answer);
    DesignPointDialog *dialog = openDesignDialog(*form);
    QVERIFY(dialog);
    dialog->secondPoint->setChecked(input.size() == 4);
    for (int i = 0; i < input.size(); ++i)
        QList<QLineEdit *>{dialog->tulEdit, dialog->tkoEdit, dialog->tul2Edit, dialog->tko2Edit}[i]->setText(input[i]);
    QCOMPARE(dialog->resultLabel->text(), answer);
    QVERIFY(!answer.contains(QStringLiteral("whole steps")));
    QTRY_COMPARE(lastAnnouncement(form.get()), spokenNames(answer));
    QPushButton *apply = dialog->buttons->button(QDialogButtonBox::Ok);
    QVERIFY(apply->isEnabled());
    QVERIFY(!apply->isDefault());
    QTest::keyClick(dialog->tkoEdit, Qt::Key_Return);
    QVERIFY(dialog->isVisible());
    QCOMPARE(Unit1::P0, 20);
    QCOMPARE(Unit1::P2, 10);
    apply->click();   // asked for by the button itself, it is applied
    QTRY_VERIFY(!form->findChild<DesignPointDialog *>());
    QTEST(Unit1::P0, "p0");
    QTEST(Unit1::P2, "p2");
}

// While the dialog is open the wanted points are rings and the answer's curve a preview; Apply
// leaves the rings, which the menu's entry clears; the dialog opens again with what was typed.
void TestTuning::designPointsOnTheChart()
{
    TChart &chart = *form->Chart1;
    const int designedSeries = chart.seriesCount();
    QAction *clear = action(*form, "actionClearDesignPoints");
    QVERIFY(clear && !clear->isVisible());
    DesignPointDialog *dialog = openDesignDialog(*form);
    QVERIFY(dialog);
    dialog->secondPoint->setChecked(true);
    dialog->tulEdit->setText(QStringLiteral("-20"));
    dialog->tkoEdit->setText(QStringLiteral("80"));
    dialog->tul2Edit->setText(QStringLiteral("10"));
    dialog->tko2Edit->setText(QStringLiteral("35"));
    QVERIFY(dialog->answer());
    const int p0 = dialog->answer()->P0, p2 = dialog->answer()->P2;
    QCOMPARE(p2, 15);   // through both points: a curve apart from the live one

    // two series more: the rings at the wanted points and the preview of the answer's curve
    QCOMPARE(chart.seriesCount(), designedSeries + 2);
    const TFastLineSeries *preview = chart.series(designedSeries);
    const TFastLineSeries *rings = chart.series(designedSeries + 1);
    QVERIFY(rings->markerSize() > 0);
    QCOMPARE(rings->count(), 2);
    QCOMPARE(preview->count(), curve::SampleCount);
    for (const TChartPoint &pt : preview->points())
        QCOMPARE(pt.x, double(curve::CalcTko(p0, p2, int(pt.y))));
    // drawn in blue, apart from the live red and the kept grey: at the rings and on the preview
    const QImage image = chartImage(chart);
    const auto blueNear = [&](double x, double y) {
        const QPoint c = pixelOf(chart, x, y);
        for (int dy = -7; dy <= 7; ++dy)
            for (int dx = -7; dx <= 7; ++dx) {
                const QRgb pixel = image.pixel(c + QPoint(dx, dy));
                if (qBlue(pixel) > 180 && qRed(pixel) < 120 && qGreen(pixel) < 120)
                    return true;
            }
        return false;
    };
    QVERIFY(blueNear(80, -20));
    QVERIFY(blueNear(35, 10));
    QVERIFY(blueNear(curve::CalcTko(p0, p2, 0), 0));
    QVERIFY(clear->isVisible());
    QVERIFY(chartMenuActions(*form).contains(clear));

    // Apply: the live curve is the answer, the preview goes, the rings stay
    dialog->buttons->button(QDialogButtonBox::Ok)->click();
    QTRY_VERIFY(!form->findChild<DesignPointDialog *>());
    QCOMPARE(Unit1::P0, p0);
    QCOMPARE(preview->count(), 0);
    QCOMPARE(rings->count(), 2);
    // the dialog remembers what was typed
    dialog = openDesignDialog(*form);
    QVERIFY(dialog);
    QCOMPARE(dialog->tulEdit->text(), QStringLiteral("-20"));
    QCOMPARE(dialog->tko2Edit->text(), QStringLiteral("35"));
    QVERIFY(dialog->secondPoint->isChecked());
    dialog->reject();
    QTRY_VERIFY(!form->findChild<DesignPointDialog *>());
    QCOMPARE(rings->count(), 0);   // cancelled: nothing of it stays
    QVERIFY(!clear->isVisible());
}

// Typed values are read whole, as typed: each is taken exactly, or refused with its reason (shown
// in the dialog, said at once on Enter, OK disabled) and kept as typed; Enter never takes an
// altered value. Typed by keys into the focused field, as a user does. Run again under de_DE and
// ru_RU, whose decimal comma and translations differ.
void TestTuning::typedValues_data()
{
    QTest::addColumn<QString>("field");    // P0 or P2
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("value");        // taken; -1 for refused
    QTest::addColumn<QString>("reason");   // when refused, untranslated, %1 the field
    const QString range = QStringLiteral("%1 must be from %2 to %3.");
    const QString whole = QStringLiteral("%1 must be a whole number.");
    QTest::newRow("0") << "P0" << "0" << 0 << "";
    QTest::newRow("50") << "P0" << "50" << 50 << "";
    QTest::newRow("P2 50") << "P2" << "50" << 50 << "";
    QTest::newRow("spaces about it") << "P2" << " 7 " << 7 << "";
    QTest::newRow("Arabic-Indic 23") << "P0" << QStringLiteral("\u0662\u0663") << 23 << "";
    QTest::newRow("full-width 17") << "P0" << QStringLiteral("\uFF11\uFF17") << 17 << "";
    QTest::newRow("51") << "P0" << "51" << -1 << range;
    QTest::newRow("P2 51") << "P2" << "51" << -1 << range;
    QTest::newRow("-1") << "P0" << "-1" << -1 << range;
    QTest::newRow("typographic minus 1") << "P0" << QStringLiteral("\u22121") << -1 << range;
    QTest::newRow("a doubled key, 100") << "P0" << "100" << -1 << range;
    QTest::newRow("20 digits") << "P0" << "99999999999999999999" << -1 << range;
    QTest::newRow("20.5") << "P0" << "20.5" << -1 << whole;
    QTest::newRow("20,5") << "P2" << "20,5" << -1 << whole;
    QTest::newRow("a letter O for 0") << "P0" << "1O" << -1 << whole;
    QTest::newRow("digits of two scripts") << "P0" << QStringLiteral("2\u0660") << -1 << whole;
    QTest::newRow("empty") << "P2" << "" << -1 << "Enter %1.";
}

void TestTuning::typedValues()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(int, value);
    QFETCH(QString, reason);
    action(*form, "actionTypeValues")->trigger();
    auto *dialog = form->findChild<TypeValuesDialog *>();
    QVERIFY(dialog && QTest::qWaitForWindowActive(dialog));
    QTRY_VERIFY(dialog->isAncestorOf(QApplication::focusWidget()));   // the focus follows the activation
    if (field == u"P2")
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QWidget *focused = QApplication::focusWidget();
    auto *edit = qobject_cast<QLineEdit *>(focused);
    if (!edit)
        edit = focused->findChild<QLineEdit *>();   // the text of an editor made of parts
    QVERIFY(edit);
    QCOMPARE(edit->text(), field == u"P0" ? QStringLiteral("20") : QStringLiteral("10"));   // the values now
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    typeText(edit, typed);
    QTest::keyClick(edit, Qt::Key_Return);
    int &param = field == u"P0" ? Unit1::P0 : Unit1::P2;
    const int other = field == u"P0" ? Unit1::P2 : Unit1::P0;
    if (value >= 0) {
        QTRY_VERIFY(!form->findChild<TypeValuesDialog *>());
        QCOMPARE(param, value);
        QCOMPARE(field == u"P0" ? Unit1::P2 : Unit1::P0, other);
        return;
    }
    QString said = QCoreApplication::translate("TypeValuesDialog", qPrintable(reason)).arg(field);
    if (said.contains(QLatin1String("%2")))
        said = said.arg(curve::ParamMin).arg(curve::ParamMax);
    QVERIFY(dialog->isVisible());   // Enter took nothing
    QCOMPARE(Unit1::P0, 20);
    QCOMPARE(Unit1::P2, 10);
    QCOMPARE(edit->text(), typed);
    QVERIFY2(showsText(dialog, said), qPrintable(said));
    QVERIFY(!dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->isEnabled());
    QTRY_COMPARE(lastAnnouncement(form.get()), said);
}

void TestTuning::menuOrder_data()
{
    QTest::addColumn<QStringList>("present");   // the commands the window keeps for the row
    QTest::addColumn<QStringList>("menu");      // "|" for a separator
    const QStringList every{"actionCopy", "actionSave", "actionPrint", "actionValues", "actionRestore",
                            "actionZoomIn", "actionZoomOut", "actionPanLeft", "actionPanRight",
                            "actionPanUp", "actionPanDown", "actionKeep", "actionDesignPoint",
                            "actionHelp"};
    QTest::newRow("every command") << every
        << QStringList{"actionCopy", "actionSave", "actionPrint", "actionValues", "|", "actionRestore",
                       "actionZoomIn", "actionZoomOut", "|", "actionKeep", "actionDesignPoint", "|",
                       "actionHelp"};
    QTest::newRow("groups with gaps") << QStringList{"actionPrint", "actionZoomOut", "actionPanLeft", "actionHelp"}
        << QStringList{"actionPrint", "|", "actionZoomOut", "|", "actionHelp"};
    QTest::newRow("a group of one") << QStringList{"actionRestore"} << QStringList{"actionRestore"};
}

void TestTuning::menuOrder()
{
    QFETCH(QStringList, present);
    QFETCH(QStringList, menu);
    // the menu lists what exists, in its fixed order, with a separator only between groups that
    // have entries; commands the row leaves out are taken off the window
    for (QAction *a : form->findChildren<QAction *>(Qt::FindDirectChildrenOnly)) {
        if (a->objectName() != QLatin1String("actionChartMenu") && !present.contains(a->objectName()))
            delete a;
    }
    for (const QString &name : present)
        QVERIFY2(action(*form, qPrintable(name)), qPrintable(name));
    QStringList got;
    for (QAction *a : chartMenuActions(*form))
        got << (a ? a->objectName() : QStringLiteral("|"));
    QCOMPARE(got, menu);
}

void TestTuning::menuKeysOpenTheMenu_data()
{
    QTest::addColumn<QKeyCombination>("key");
    QTest::newRow("Menu") << QKeyCombination(Qt::Key_Menu);
    QTest::newRow("Shift+F10") << QKeyCombination(Qt::SHIFT | Qt::Key_F10);
}

void TestTuning::menuKeysOpenTheMenu()
{
    QFETCH(QKeyCombination, key);
    QTest::keyClick(form->focusWidget(), key.key(), key.keyboardModifiers());
    QMenu *menu = nullptr;
    QTRY_VERIFY((menu = form->findChild<QMenu *>(QStringLiteral("chartMenu"))) && menu->isVisible());
    QVERIFY(form->Chart1->rect().contains(form->Chart1->mapFromGlobal(menu->pos())));
    QStringList entries;
    for (QAction *a : menu->actions())
        entries << (a->isSeparator() ? QStringLiteral("|") : a->text());
    QVERIFY2(entries.contains(QStringLiteral("&Keep the curve")), qPrintable(entries.join(u',')));
    QCOMPARE(entries.last(), QStringLiteral("Keys and &mouse"));
    // the keyboard works the menu: Escape closes it, and it leaves nothing behind
    QTest::keyClick(menu, Qt::Key_Escape);
    QTRY_VERIFY(!menu->isVisible());
}

void TestTuning::helpListsEveryKey()
{
    QTest::keyClick(form->focusWidget(), Qt::Key_F1);
    KeysHelp *help = nullptr;
    QTRY_VERIFY((help = form->findChild<KeysHelp *>()) && help->isVisible());
    QStringList keys, does;
    for (int r = 0; r < help->table->rowCount(); ++r) {
        keys << help->table->item(r, 0)->text();
        does << help->table->item(r, 1)->text();
    }
    for (QAction *a : form->actions()) {
        if (a->shortcuts().isEmpty())
            continue;
        const QString key = a->shortcuts().first().toString(QKeySequence::NativeText);
        QVERIFY2(std::any_of(keys.begin(), keys.end(), [&](const QString &k) { return k.contains(key); }),
                 qPrintable(a->objectName()));
    }
    QVERIFY(does.contains(QStringLiteral("Keep the curve")));
    QVERIFY(does.contains(QStringLiteral("Move the chart's view")));
    QTest::keyClick(help, Qt::Key_Escape);
    QTRY_VERIFY(!form->findChild<KeysHelp *>());
}

// Every entry of the chart's menu has its own mnemonic, in every state the entries' texts take
// (the kept curve's entry, Undo and Redo naming their step, the design points' entry shown).
// Run again under de_DE and ru_RU, whose translations choose their own letters.
void TestTuning::menuMnemonicsAreUnique()
{
    const auto check = [this](const char *state) {
        QMap<QKeySequence, QString> taken;
        for (QAction *a : chartMenuActions(*form)) {
            if (!a || !a->isVisible())
                continue;
            const QKeySequence mnemonic = QKeySequence::mnemonic(a->text());
            QVERIFY2(!mnemonic.isEmpty(), qPrintable(QStringLiteral("%1: no mnemonic in \"%2\"").arg(QLatin1String(state), a->text())));
            QVERIFY2(!taken.contains(mnemonic), qPrintable(QStringLiteral("%1: \"%2\" and \"%3\" share %4").arg(
                QLatin1String(state), taken.value(mnemonic), a->text(), mnemonic.toString())));
            taken.insert(mnemonic, a->text());
        }
    };
    check("at start");
    if (QTest::currentTestFailed())
        return;
    action(*form, "actionKeep")->trigger();
    form->sbP0plus->click();
    QTRY_VERIFY(action(*form, "actionUndo")->isEnabled());
    check("a curve kept, a press to undo");
    if (QTest::currentTestFailed())
        return;
    action(*form, "actionUndo")->trigger();
    QTRY_VERIFY(action(*form, "actionRedo")->isEnabled());
    DesignPointDialog *dialog = openDesignDialog(*form);
    QVERIFY(dialog);
    dialog->tulEdit->setText(QStringLiteral("-14"));
    dialog->tkoEdit->setText(QStringLiteral("60"));
    dialog->buttons->button(QDialogButtonBox::Ok)->click();
    QTRY_VERIFY(action(*form, "actionClearDesignPoints")->isVisible());
    check("design points shown, steps to undo and redo");
}

// Run again under de_DE and ru_RU: the menu, the tooltip, the table and the description speak
// the user's language, with the user's numbers.
void TestTuning::textsInTheUsersLanguage()
{
    if (qEnvironmentVariableIsSet("QOR_EXPECT_LOCALE"))
        QCOMPARE(QLocale::system().name(), qEnvironmentVariable("QOR_EXPECT_LOCALE"));
    QAction *keep = action(*form, "actionKeep");
    QCOMPARE(keep->text(), inUsersLocale("&Keep the curve", "Kurve m&erken", "&Запомнить кривую"));
    keep->trigger();
    QCOMPARE(keep->text(), inUsersLocale("&Forget the kept curve", "Gemerkte Kurve &vergessen",
                                         "&Забыть запомненную кривую"));
    QCOMPARE(action(*form, "actionHelp")->text(), inUsersLocale("Keys and &mouse", "Tasten und &Maus", "Клавиши и &мышь"));
    // a typed value's refusal
    QCOMPARE(QCoreApplication::translate("TypeValuesDialog", "%1 must be from %2 to %3.").arg("P0").arg(0).arg(50),
             inUsersLocale("P0 must be from 0 to 50.", "P0 muss zwischen 0 und 50 liegen.", "P0 должен быть от 0 до 50."));
    form->sbP0minus->click();
    TChart &chart = *form->Chart1;
    settle();
    const QString minus10 = chart::numberText(-10);
    const QString kept = inUsersLocale("kept", "gemerkt", "запомненная") + QStringLiteral(": P0=20, P2=10");
    QCOMPARE(restAt(chart, pixelOf(chart, 48, -10)),
             QStringLiteral("Тул = %1 °C → Тко = 48 °C\n").arg(minus10) + kept + QStringLiteral(" → 50 °C"));
    QVERIFY2(chart.tableText().startsWith(QStringLiteral("Тул\tТко: P0=19, P2=10\t") + kept + u'\n'),
             qPrintable(chart.tableText().section(u'\n', 0, 0)));
    QVERIFY2(chart.describe().endsWith(inUsersLocale("; 2 °C lower than the kept curve",
                                                     "; 2 °C niedriger als die Kurve „gemerkt“",
                                                     "; на 2 °C ниже, чем запомненная кривая")),
             qPrintable(chart.describe()));
}

// The main window as it opens at its designed place under a window manager, and its plot.
const QRect MainWindow(192, 100, 1044, 565);
const QRect Plot(440, 175, 560, 380);
const QSize ValuesWindowSize(262, 446), DialogSize(520, 339);

void TestTuning::toolWindowsKeepThePlotInSight_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QRect>("main");
    QTest::addColumn<QList<QRect>>("placed");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<QPoint>("beside");   // where it must go; (-1, -1): where it hides the least

    const QPoint least(-1, -1);
    const QRect large(0, 0, 1920, 1080), laptop(0, 0, 1366, 768);
    const QRect valuesOnLaptop(QPoint(0, 200), ValuesWindowSize);
    QTest::newRow("large screen: after the main window") << large << MainWindow << QList<QRect>{} << ValuesWindowSize
                                                        << false << QPoint(MainWindow.right() + 1 + 6, 100);
    QTest::newRow("large screen, right to left: before it")
        << large << MainWindow.translated(500, 0) << QList<QRect>{} << ValuesWindowSize << true
        << QPoint(692 - 6 - ValuesWindowSize.width(), 100);
    QTest::newRow("large screen: the dialog below, the values window after")
        << large << MainWindow << QList<QRect>{QRect(QPoint(1242, 100), ValuesWindowSize)} << DialogSize << false
        << QPoint(192, 665 + 6);
    QTest::newRow("panel on the right: before it") << QRect(0, 0, 1600, 1000) << MainWindow.translated(300, 0)
                                                   << QList<QRect>{} << ValuesWindowSize << false
                                                   << QPoint(492 - 6 - ValuesWindowSize.width(), 100);
    QTest::newRow("1366x768: values window") << laptop << MainWindow << QList<QRect>{} << ValuesWindowSize << false << least;
    QTest::newRow("1366x768: the dialog, the values window open")
        << laptop << MainWindow << QList<QRect>{valuesOnLaptop} << DialogSize << false << least;
    QTest::newRow("1366x768, right to left: the dialog") << laptop << MainWindow << QList<QRect>{} << DialogSize << true << least;
    QTest::newRow("1024x600: the dialog, the values window open")
        << QRect(0, 0, 1024, 600) << QRect(0, 0, 1024, 565) << QList<QRect>{QRect(QPoint(0, 0), ValuesWindowSize)}
        << DialogSize << false << least;
    QTest::newRow("screen with a top panel, 1366x768") << QRect(0, 28, 1366, 740) << MainWindow.translated(0, 28)
                                                       << QList<QRect>{} << DialogSize << false << least;
}

// A tool's window opens beside the main window where the screen has room; where it has none, on
// the screen where it hides the least of the plot and of the windows already open: no more than
// the least any place on the screen would (searched pixel by pixel, in steps of two).
void TestTuning::toolWindowsKeepThePlotInSight()
{
    QFETCH(QRect, screen);
    QFETCH(QRect, main);
    QFETCH(QList<QRect>, placed);
    QFETCH(QSize, frame);
    QFETCH(bool, rightToLeft);
    QFETCH(QPoint, beside);
    const PlacementRoom room{screen, main, Plot.translated(main.topLeft() - MainWindow.topLeft()), placed, 6, rightToLeft};
    const QRect at(placeBesideIn(room, frame), frame);
    QVERIFY2(screen.contains(at), qPrintable(QStringLiteral("off the screen: %1,%2").arg(at.x()).arg(at.y())));
    if (beside != QPoint(-1, -1)) {
        QCOMPARE(at.topLeft(), beside);
        return;
    }
    qint64 least = hidden(room, at);
    for (int y = screen.top(); y + frame.height() <= screen.bottom() + 1; y += 2)
        for (int x = screen.left(); x + frame.width() <= screen.right() + 1; x += 2)
            least = std::min(least, hidden(room, QRect(QPoint(x, y), frame)));
    // a gap's width along an edge is the most the spacing between windows may cost
    const qint64 slack = 6 * (frame.width() + frame.height());
    QVERIFY2(hidden(room, at) <= least + slack,
             qPrintable(QStringLiteral("at %1,%2 it hides %3 px, %4 px at the least")
                            .arg(at.x()).arg(at.y()).arg(hidden(room, at)).arg(least)));
}

QTEST_MAIN(TestTuning)
#include "tst_tuning.moc"
