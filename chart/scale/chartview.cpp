#include "chart/scale/chartview.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace chart {

namespace {

// A pan whose view widens or narrows the labels moves the plot's ends; these passes let the view
// follow the plot (one or two settle it in practice).
constexpr int PanSettlePasses = 3;

}  // namespace

void ChartView::setView(const View &view)
{
    dropDrag();
    m_view = {clampView(view.x), clampView(view.y)};
    m_zoomed = true;
}

void ChartView::restore()
{
    dropDrag();
    m_zoomed = false;
}

void ChartView::zoomBy(const View &current, double factor)
{
    if (!(factor > 0) || !std::isfinite(factor))
        return;
    auto scaled = [factor](AxisRange r) {
        const double centre = r.minimum / 2 + r.maximum / 2;
        const double half = (r.maximum / 2 - r.minimum / 2) / factor;
        return AxisRange{centre - half, centre + half};
    };
    setView({scaled(current.x), scaled(current.y)});
}

void ChartView::panBy(const View &current, double fx, double fy)
{
    if (!std::isfinite(fx) || !std::isfinite(fy))
        return;
    auto shifted = [](AxisRange r, double f) {
        const double by = (r.maximum - r.minimum) * f;
        return AxisRange{r.minimum + by, r.maximum + by};
    };
    setView({shifted(current.x, fx), shifted(current.y, fy)});
}

void ChartView::beginDrag(Drag kind, QPoint pos, const ScaleMap &x, const ScaleMap &y,
                          int clickDistance)
{
    m_drag = kind;
    m_origin = m_pos = pos;
    m_travel = 0;
    m_clickDistance = clickDistance;
    m_xMap = x;
    m_yMap = y;
    m_startZoomed = m_zoomed;
    m_startView = m_view;
}

void ChartView::moveDrag(QPoint pos, const PlotMaps &maps)
{
    if (m_drag == Drag::None)
        return;
    m_pos = pos;
    const QPoint d = m_pos - m_origin;
    m_travel = std::max(m_travel, d.manhattanLength());
    if (m_drag != Drag::Pan || m_travel < m_clickDistance)
        return;   // a click's tremble moves nothing
    // Every pixel shows what the pixel d before it showed when the drag began, so the data under
    // the origin of the drag stays under the pointer. The plot's ends move when the labels of the
    // new view are wider or narrower; the view then follows the plot, at the drag's scale, rather
    // than the scale following the view (which would drift).
    double x1 = m_xMap.pixel1(), x2 = m_xMap.pixel2();
    double y1 = m_yMap.pixel1(), y2 = m_yMap.pixel2();
    m_zoomed = true;
    for (int pass = 0; pass < PanSettlePasses; ++pass) {
        m_view.x = clampView({m_xMap.toData(x1 - d.x()), m_xMap.toData(x2 - d.x())});
        m_view.y = clampView({m_yMap.toData(y1 - d.y()), m_yMap.toData(y2 - d.y())});
        const auto [xMap, yMap] = maps();
        if (xMap.pixel1() == x1 && xMap.pixel2() == x2 && yMap.pixel1() == y1
            && yMap.pixel2() == y2)
            break;
        x1 = xMap.pixel1();
        x2 = xMap.pixel2();
        y1 = yMap.pixel1();
        y2 = yMap.pixel2();
    }
}

ChartView::Release ChartView::endDrag(QPoint pos)
{
    const Drag kind = m_drag;
    m_pos = pos;
    const QPoint d = m_pos - m_origin;
    m_travel = std::max(m_travel, d.manhattanLength());
    switch (kind) {
    case Drag::None:
        return Release::Nothing;
    case Drag::Zoom:
        dropDrag();
        if (std::abs(d.x()) < ClickSlop && std::abs(d.y()) < ClickSlop)
            return Release::Nothing;
        if (d.x() < ClickSlop || d.y() < ClickSlop) {
            m_zoomed = false;
            return Release::Restored;
        }
        m_view.x = clampView({m_xMap.toData(m_origin.x()), m_xMap.toData(m_pos.x())});
        m_view.y = clampView({m_yMap.toData(m_pos.y()), m_yMap.toData(m_origin.y())});
        m_zoomed = true;
        return Release::Zoomed;
    case Drag::Pan:
    case Drag::Click:
        if (m_travel < m_clickDistance) {
            dropDrag();
            return Release::Click;
        }
        dropDrag();
        return kind == Drag::Pan ? Release::Panned : Release::Nothing;
    }
    return Release::Nothing;
}

bool ChartView::abandonDrag()
{
    if (m_drag == Drag::None)
        return false;
    m_zoomed = m_startZoomed;
    m_view = m_startView;
    dropDrag();
    return true;
}

QRect ChartView::zoomRect() const
{
    return m_drag == Drag::Zoom ? QRect(m_origin, m_pos).normalized() : QRect();
}

}  // namespace chart
