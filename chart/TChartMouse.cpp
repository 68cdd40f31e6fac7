// Navigating the chart: the view API (setView, restoreView, zoomBy, panBy) and the mouse that
// drives the same view (chartview.h): a left drag zooms or restores, a right drag pans, a right
// click that does not move asks for a menu, and a drag cut short is abandoned.
#include "chart/TChart.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QEvent>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QToolTip>

using chart::ChartView;

// Runs one navigation step: repaints when the view or the rubber band changed, and tells of a
// changed view.
template <typename Navigate> void TChart::navigate(Navigate &&step)
{
    const chart::View before = view();
    const bool wasZoomed = isZoomed();
    const QRect band = m_view.zoomRect();
    step();
    const bool viewChanged = view() != before || isZoomed() != wasZoomed;
    if (viewChanged || m_view.zoomRect() != band)
        update();
    if (viewChanged)
        emit this->viewChanged();
}

void TChart::setView(const chart::View &v)
{
    navigate([&] { m_view.setView(v); });
}

void TChart::restoreView()
{
    navigate([&] { m_view.restore(); });
}

void TChart::zoomBy(double factor)
{
    navigate([&] { m_view.zoomBy(view(), factor); });
}

void TChart::panBy(double fx, double fy)
{
    navigate([&] { m_view.panBy(view(), fx, fy); });
}

void TChart::mousePressEvent(QMouseEvent *event)
{
    hideReadout();
    // A press of the drag's own button: its release never came (it went to another window).
    if (m_view.drag() != ChartView::Drag::None && event->button() == dragButton())
        abandonDrag();
    const ChartGeometry g = chartGeometry();
    const QPoint pos = event->position().toPoint();
    if (m_view.drag() != ChartView::Drag::None) {
        event->ignore();
        return;
    }
    const bool inPlot = g.plotRect.contains(pos);
    ChartView::Drag kind = ChartView::Drag::None;
    if (event->button() == Qt::LeftButton && m_allowZoom && inPlot)
        kind = ChartView::Drag::Zoom;
    else if (event->button() == Qt::RightButton)   // a pan, or a click that asks for a menu
        kind = m_allowPanning && inPlot ? ChartView::Drag::Pan : ChartView::Drag::Click;
    if (kind == ChartView::Drag::None) {
        event->ignore();
        return;
    }
    m_view.beginDrag(kind, pos, g.xMap, g.yMap, QApplication::startDragDistance());
}

void TChart::mouseMoveEvent(QMouseEvent *event)
{
    if (m_view.drag() == ChartView::Drag::None) {
        if (event->buttons() != Qt::NoButton)
            hideReadout();
        else if (m_readoutShown && QToolTip::isVisible())
            showReadout(event->position().toPoint(), event->globalPosition().toPoint());
        event->ignore();
        return;
    }
    if (!(event->buttons() & dragButton())) {   // released where we didn't see it
        abandonDrag();
        event->ignore();
        return;
    }
    navigate([&] {
        m_view.moveDrag(event->position().toPoint(), [this] {
            const ChartGeometry g = chartGeometry();
            return std::pair{g.xMap, g.yMap};
        });
    });
}

void TChart::mouseReleaseEvent(QMouseEvent *event)
{
    const bool ends = (m_view.drag() == ChartView::Drag::Zoom && event->button() == Qt::LeftButton)
        || ((m_view.drag() == ChartView::Drag::Pan || m_view.drag() == ChartView::Drag::Click)
            && event->button() == Qt::RightButton);
    if (!ends) {
        event->ignore();
        return;
    }
    ChartView::Release release = ChartView::Release::Nothing;
    navigate([&] {
        release = m_view.endDrag(event->position().toPoint());
    });
    if (release == ChartView::Release::Click)
        emit contextMenuRequested(event->globalPosition().toPoint());
}

bool TChart::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {   // the mouse has rested
        const auto *help = static_cast<QHelpEvent *>(event);
        showReadout(help->pos(), help->globalPos());
        event->setAccepted(m_readoutShown);
        return true;
    }
    if (event->type() == QEvent::Leave)
        hideReadout();
    // Qt asks for a context menu as a right button goes down; here a right click asks for one
    // when it comes up without having moved (a right drag pans).
    if (event->type() == QEvent::ContextMenu
        && static_cast<QContextMenuEvent *>(event)->reason() == QContextMenuEvent::Mouse) {
        event->accept();
        return true;
    }
    // The window losing the focus (another window activated, the focus set elsewhere or to
    // none) ends a drag: its release may never come, or come to a window the user has moved
    // on from. Only the window itself hears of ActivationChange; every widget in it gets
    // WindowDeactivate.
    if (event->type() == QEvent::Hide || event->type() == QEvent::UngrabMouse
        || event->type() == QEvent::WindowDeactivate)
        abandonDrag();
    return QWidget::event(event);
}

void TChart::changeEvent(QEvent *event)
{
    // A drag cut short must leave no stale rectangle and no half-done pan.
    if (event->type() == QEvent::EnabledChange && !isEnabled())
        abandonDrag();
    QWidget::changeEvent(event);
}

Qt::MouseButton TChart::dragButton() const
{
    switch (m_view.drag()) {
    case ChartView::Drag::Zoom: return Qt::LeftButton;
    case ChartView::Drag::Pan:
    case ChartView::Drag::Click: return Qt::RightButton;
    case ChartView::Drag::None: break;
    }
    return Qt::NoButton;
}

void TChart::abandonDrag()
{
    navigate([&] { m_view.abandonDrag(); });
}
