// The view's navigation on its own, with no widget: zoom and pan steps in data units, and the
// mouse's drags in pixels over a fixed plot (x 0..100 on pixels 50..450, y -45..25 on 350..50).
#include "chart/scale/chartview.h"

#include <QTest>

#include <cmath>
#include <limits>

using chart::AxisRange;
using chart::ChartView;
using chart::ScaleMap;
using chart::View;

Q_DECLARE_METATYPE(AxisRange)
Q_DECLARE_METATYPE(View)

namespace {

const View Axes{{0, 100}, {-45, 25}};
const ScaleMap XMap(0, 100, 50, 450);   // 4 px per unit
const ScaleMap YMap(-45, 25, 350, 50);  // upwards; 300 px for 70 units
constexpr int ClickDistance = 10;

chart::PlotMaps fixedPlot()
{
    return [] { return std::pair{XMap, YMap}; };
}

bool near(AxisRange a, AxisRange b)
{
    const double eps = 1e-9 * std::max(1.0, std::abs(a.maximum - a.minimum));
    return std::abs(a.minimum - b.minimum) <= eps && std::abs(a.maximum - b.maximum) <= eps;
}

QByteArray text(AxisRange r)
{
    return QByteArray::number(r.minimum, 'g', 12) + " .. " + QByteArray::number(r.maximum, 'g', 12);
}

#define COMPARE_RANGE(actual, expected) \
    QVERIFY2(near(actual, expected), text(actual) + " instead of " + text(expected))

}  // namespace

class TestChartView : public QObject
{
    Q_OBJECT

private slots:
    void zoomBy_data();
    void zoomBy();
    void panBy_data();
    void panBy();
    void stepsEndADrag();
    void leftDrag_data();
    void leftDrag();
    void panFollowsThePointer();
    void panSettlesWhenThePlotMoves();
    void rightClick_data();
    void rightClick();
    void abandonedDragRestoresItsStart_data();
    void abandonedDragRestoresItsStart();
};

void TestChartView::zoomBy_data()
{
    QTest::addColumn<double>("factor");
    QTest::addColumn<bool>("zoomed");
    QTest::addColumn<AxisRange>("x");

    QTest::newRow("2 halves the span about the centre") << 2.0 << true << AxisRange{25, 75};
    QTest::newRow("0.5 doubles it") << 0.5 << true << AxisRange{-50, 150};
    QTest::newRow("deep zoom stops at the narrowest labelled span")
        << 1e12 << true << AxisRange{50 - chart::MinSpan / 2, 50 + chart::MinSpan / 2};
    QTest::newRow("zero is ignored") << 0.0 << false << Axes.x;
    QTest::newRow("negative is ignored") << -2.0 << false << Axes.x;
    QTest::newRow("NaN is ignored") << std::nan("") << false << Axes.x;
    QTest::newRow("infinity is ignored")
        << std::numeric_limits<double>::infinity() << false << Axes.x;
}

void TestChartView::zoomBy()
{
    QFETCH(double, factor);
    QFETCH(bool, zoomed);
    QFETCH(AxisRange, x);

    ChartView v;
    v.zoomBy(v.shown(Axes), factor);
    QCOMPARE(v.isZoomed(), zoomed);
    COMPARE_RANGE(v.shown(Axes).x, x);
    if (zoomed) {   // both axes, each about its own centre
        const AxisRange y = v.shown(Axes).y;
        QCOMPARE((y.minimum + y.maximum) / 2, -10.0);
    }
}

void TestChartView::panBy_data()
{
    QTest::addColumn<double>("fx");
    QTest::addColumn<double>("fy");
    QTest::addColumn<View>("expected");

    QTest::newRow("a quarter to larger x") << 0.25 << 0.0 << View{{25, 125}, Axes.y};
    QTest::newRow("a tenth to smaller y") << 0.0 << -0.1 << View{Axes.x, {-52, 18}};
    QTest::newRow("both at once") << -1.0 << 1.0 << View{{-100, 0}, {25, 95}};
    // there a view is at least a billionth of its distance from zero wide
    QTest::newRow("far off stops at the view limit")
        << 1e13 << 0.0 << View{{chart::ViewLimit - 5000, chart::ViewLimit + 5000}, Axes.y};
}

void TestChartView::panBy()
{
    QFETCH(double, fx);
    QFETCH(double, fy);
    QFETCH(View, expected);

    ChartView v;
    v.panBy(v.shown(Axes), fx, fy);
    QVERIFY(v.isZoomed());
    COMPARE_RANGE(v.shown(Axes).x, expected.x);
    COMPARE_RANGE(v.shown(Axes).y, expected.y);

    // a step that can't be taken leaves the view alone
    const View before = v.shown(Axes);
    v.panBy(before, std::nan(""), 0);
    QCOMPARE(v.shown(Axes), before);
}

// A keyboard step during a mouse drag: the step's view stays, and neither the drag's release
// nor its abandoning takes it back.
void TestChartView::stepsEndADrag()
{
    ChartView v;
    v.beginDrag(ChartView::Drag::Pan, {200, 200}, XMap, YMap);
    v.moveDrag({240, 200}, fixedPlot());
    v.zoomBy(v.shown(Axes), 2);
    const View stepped = v.shown(Axes);
    QCOMPARE(v.drag(), ChartView::Drag::None);
    QVERIFY(!v.abandonDrag());
    QCOMPARE(v.endDrag({300, 300}), ChartView::Release::Nothing);
    QCOMPARE(v.shown(Axes), stepped);

    v.beginDrag(ChartView::Drag::Zoom, {100, 100}, XMap, YMap);
    v.moveDrag({200, 200}, fixedPlot());
    QVERIFY(!v.zoomRect().isNull());
    v.restore();
    QVERIFY(!v.isZoomed());
    QVERIFY(v.zoomRect().isNull());   // no rubber band left up
}

void TestChartView::leftDrag_data()
{
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<int>("release");
    QTest::addColumn<bool>("zoomed");
    QTest::addColumn<View>("expected");

    const QPoint from(90, 110);   // data (10, 11)
    QTest::newRow("right and down zooms into the rectangle")
        << from + QPoint(160, 90) << int(ChartView::Release::Zoomed) << true
        << View{{10, 50}, {-10, 11}};
    QTest::newRow("the smallest zoom") << from + QPoint(ChartView::ClickSlop, ChartView::ClickSlop)
        << int(ChartView::Release::Zoomed) << true << View{{10, 10.75}, {10.3, 11}};
    QTest::newRow("a click changes nothing")
        << from + QPoint(ChartView::ClickSlop - 1, ChartView::ClickSlop - 1)
        << int(ChartView::Release::Nothing) << true << View{{20, 40}, {0, 10}};
    QTest::newRow("a sliver to the right restores")
        << from + QPoint(100, ChartView::ClickSlop - 1) << int(ChartView::Release::Restored)
        << false << Axes;
    QTest::newRow("left and up restores") << from - QPoint(50, 50)
        << int(ChartView::Release::Restored) << false << Axes;
}

void TestChartView::leftDrag()
{
    QFETCH(QPoint, to);
    QFETCH(int, release);
    QFETCH(bool, zoomed);
    QFETCH(View, expected);

    ChartView v;
    v.setView({{20, 40}, {0, 10}});   // zoomed before, so a restore shows
    v.beginDrag(ChartView::Drag::Zoom, {90, 110}, XMap, YMap);
    v.moveDrag(to, fixedPlot());
    QCOMPARE(v.zoomRect(), QRect(QPoint(90, 110), to).normalized());
    QCOMPARE(v.shown(Axes), (View{{20, 40}, {0, 10}}));   // nothing moves before the release
    QCOMPARE(int(v.endDrag(to)), release);
    QCOMPARE(v.drag(), ChartView::Drag::None);
    QVERIFY(v.zoomRect().isNull());
    QCOMPARE(v.isZoomed(), zoomed);
    COMPARE_RANGE(v.shown(Axes).x, expected.x);
    COMPARE_RANGE(v.shown(Axes).y, expected.y);
}

// The data under the press stays under the pointer: 40 px right and 30 px up shift the view
// 10 units to smaller x and 7 units to smaller y.
void TestChartView::panFollowsThePointer()
{
    ChartView v;
    v.beginDrag(ChartView::Drag::Pan, {200, 200}, XMap, YMap);
    v.moveDrag({240, 170}, fixedPlot());
    QVERIFY(v.isZoomed());
    COMPARE_RANGE(v.shown(Axes).x, (AxisRange{-10, 90}));
    COMPARE_RANGE(v.shown(Axes).y, (AxisRange{-52, 18}));
    QCOMPARE(v.endDrag({240, 170}), ChartView::Release::Panned);
    COMPARE_RANGE(v.shown(Axes).x, (AxisRange{-10, 90}));
}

// The new view's labels move the plot's left end from 50 to 70: the view follows the plot at
// the drag's scale (4 px per unit), rather than the scale changing.
void TestChartView::panSettlesWhenThePlotMoves()
{
    ChartView v;
    int asked = 0;
    auto widerLabels = [&] {
        ++asked;
        return std::pair{ScaleMap(0, 1, 70, 450), YMap};
    };
    v.beginDrag(ChartView::Drag::Pan, {200, 200}, XMap, YMap);
    v.moveDrag({240, 200}, widerLabels);
    QCOMPARE(asked, 2);   // once moved, once settled
    const AxisRange x = v.shown(Axes).x;
    COMPARE_RANGE(x, (AxisRange{-5, 90}));
    QCOMPARE((450 - 70) / (x.maximum - x.minimum), 4.0);
}

void TestChartView::rightClick_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QList<QPoint>>("path");
    QTest::addColumn<int>("release");

    const int pan = int(ChartView::Drag::Pan), click = int(ChartView::Drag::Click);
    const QList<QPoint> tremble{{203, 204}, {198, 199}, {202, 201}};
    QTest::newRow("still") << pan << QList<QPoint>{{200, 200}} << int(ChartView::Release::Click);
    QTest::newRow("a tremble is still a click")
        << pan << tremble << int(ChartView::Release::Click);
    QTest::newRow("out and back is a pan")
        << pan << QList<QPoint>{{230, 200}, {200, 200}} << int(ChartView::Release::Panned);
    QTest::newRow("just the drag distance is a pan")
        << pan << QList<QPoint>{{200 + ClickDistance, 200}} << int(ChartView::Release::Panned);
    QTest::newRow("no panning: still") << click << tremble << int(ChartView::Release::Click);
    QTest::newRow("no panning: moved")
        << click << QList<QPoint>{{260, 260}} << int(ChartView::Release::Nothing);
}

void TestChartView::rightClick()
{
    QFETCH(int, kind);
    QFETCH(QList<QPoint>, path);
    QFETCH(int, release);

    ChartView v;
    v.beginDrag(ChartView::Drag(kind), {200, 200}, XMap, YMap, ClickDistance);
    for (QPoint p : path) {
        v.moveDrag(p, fixedPlot());
        // a tremble within the click's distance moves nothing, not even for a while
        if (release == int(ChartView::Release::Click))
            QVERIFY(!v.isZoomed());
    }
    QCOMPARE(int(v.endDrag(path.last())), release);
    QCOMPARE(v.drag(), ChartView::Drag::None);
    // a click leaves the view as it was
    QCOMPARE(v.isZoomed(), release == int(ChartView::Release::Panned));
}

void TestChartView::abandonedDragRestoresItsStart_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("zoomedBefore");

    QTest::newRow("zoom, from the axes") << int(ChartView::Drag::Zoom) << false;
    QTest::newRow("pan, from the axes") << int(ChartView::Drag::Pan) << false;
    QTest::newRow("pan, from a zoom") << int(ChartView::Drag::Pan) << true;
    QTest::newRow("click") << int(ChartView::Drag::Click) << true;
}

void TestChartView::abandonedDragRestoresItsStart()
{
    QFETCH(int, kind);
    QFETCH(bool, zoomedBefore);

    ChartView v;
    if (zoomedBefore)
        v.setView({{20, 40}, {0, 10}});
    const View before = v.shown(Axes);
    v.beginDrag(ChartView::Drag(kind), {200, 200}, XMap, YMap);
    v.moveDrag({300, 320}, fixedPlot());
    QVERIFY(v.abandonDrag());
    QCOMPARE(v.drag(), ChartView::Drag::None);
    QVERIFY(v.zoomRect().isNull());
    QCOMPARE(v.isZoomed(), zoomedBefore);
    QCOMPARE(v.shown(Axes), before);
    // the button's release, when it comes after all, does nothing more
    QCOMPARE(v.endDrag({300, 320}), ChartView::Release::Nothing);
    QCOMPARE(v.shown(Axes), before);
}

QTEST_APPLESS_MAIN(TestChartView)
#include "tst_chartview.moc"
