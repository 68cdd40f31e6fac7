// The one way tests move the chart's view. Most tests only need a view, and set it in data
// units through the chart's own API; tests of the mouse itself drag between data points,
// mapped to pixels through the chart's maps as they are when the drag begins.
#pragma once

#include "chart/TChart.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include <functional>

namespace chartdriver {

// Where the data point (x, y) is drawn now, in the chart's pixels.
inline QPointF toPixel(const TChart &c, QPointF data)
{
    const ChartGeometry g = c.chartGeometry();
    return {g.xMap.toPixel(data.x()), g.yMap.toPixel(data.y())};
}

// The centre of the view shown, in data units.
inline QPointF centre(const TChart &c)
{
    const chart::View v = c.view();
    return {(v.x.minimum + v.x.maximum) / 2, (v.y.minimum + v.y.maximum) / 2};
}

// Shows x by y, as a zoom into that data rectangle does.
inline void showView(TChart &c, chart::AxisRange x, chart::AxisRange y)
{
    c.setView({x, y});
}

// Shows the middle third of the view shown, in both directions.
inline void zoomIntoMiddle(TChart &c)
{
    const chart::View v = c.view();
    const double w = (v.x.maximum - v.x.minimum) / 3, h = (v.y.maximum - v.y.minimum) / 3;
    showView(c, {v.x.minimum + w, v.x.maximum - w}, {v.y.minimum + h, v.y.maximum - h});
}

// Shifts the view shown by dx and dy data units (towards larger values when positive).
inline void panBy(TChart &c, double dx, double dy)
{
    const chart::View v = c.view();
    showView(c, {v.x.minimum + dx, v.x.maximum + dx}, {v.y.minimum + dy, v.y.maximum + dy});
}

// The axes' own ranges again.
inline void restore(TChart &c)
{
    c.restoreView();
}

// One mouse event at a chart pixel; the default sends it to the widget as QTest does.
using MouseSink = std::function<void(QEvent::Type, Qt::MouseButton, QPointF)>;

inline MouseSink toWidget(TChart &c)
{
    return [&c](QEvent::Type type, Qt::MouseButton b, QPointF pos) {
        const QPoint p = pos.toPoint();
        if (type == QEvent::MouseButtonPress)
            QTest::mousePress(&c, b, {}, p);
        else if (type == QEvent::MouseButtonRelease)
            QTest::mouseRelease(&c, b, {}, p);
        else
            QTest::mouseMove(&c, p);
    };
}

// A move to chart pixel `pos` as the window system sends it, saying `held` buttons are down
// (QTest's own moves always say the pressed ones are).
inline void moveWith(TChart &c, QPoint pos, Qt::MouseButtons held)
{
    QMouseEvent e(QEvent::MouseMove, pos, c.mapToGlobal(pos), Qt::NoButton, held, Qt::NoModifier);
    QApplication::sendEvent(&c, &e);
}

// Button `b` held from chart pixel `from` to `to` through `steps` even moves.
inline void dragPixels(TChart &c, Qt::MouseButton b, QPointF from, QPointF to, int steps = 1,
                       const MouseSink &send = {})
{
    const MouseSink out = send ? send : toWidget(c);
    out(QEvent::MouseButtonPress, b, from);
    for (int i = 1; i <= steps; ++i)
        out(QEvent::MouseMove, Qt::NoButton, from + (to - from) * (double(i) / steps));
    out(QEvent::MouseButtonRelease, b, to);
}

// Button `b` held from data point `from` to data point `to`.
inline void drag(TChart &c, Qt::MouseButton b, QPointF from, QPointF to, int steps = 1,
                 const MouseSink &send = {})
{
    dragPixels(c, b, toPixel(c, from), toPixel(c, to), steps, send);
}

// A left drag from data corner `from` to data corner `to`: right and down (larger x, smaller
// y) zooms into that rectangle, any other way restores.
inline void mouseZoom(TChart &c, QPointF from, QPointF to, const MouseSink &send = {})
{
    drag(c, Qt::LeftButton, from, to, 1, send);
}

// A right drag that grabs the data at `from` and moves it by `by` data units, the view going
// the other way. It first goes past QApplication::startDragDistance() to the right, as a hand
// does: a shorter right drag is a click.
inline void mousePan(TChart &c, QPointF from, QPointF by, const MouseSink &send = {})
{
    const MouseSink out = send ? send : toWidget(c);
    const QPointF start = toPixel(c, from), end = toPixel(c, from + by);
    out(QEvent::MouseButtonPress, Qt::RightButton, start);
    out(QEvent::MouseMove, Qt::NoButton, start + QPointF(2 * QApplication::startDragDistance(), 0));
    out(QEvent::MouseMove, Qt::NoButton, end);
    out(QEvent::MouseButtonRelease, Qt::RightButton, end);
}

}  // namespace chartdriver
