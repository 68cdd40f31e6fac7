#include "chart/TChart.h"

#include "chart/curvetable.h"
#include "chart/designfont.h"
#include "chart/private/TChartAccessible.h"
#include "chart/private/reference.h"
#include "chart/readout.h"
#include "chart/samplehit.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QEvent>
#include <QHelpEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <limits>

using chart::AxisRange;
using chart::ChartView;

namespace {

// An automatic axis over data that all share one value shows this much either side of it.
constexpr double AutomaticHalfSpan = 1;

// The chart's texts: Arial 8 pt at 96 dpi.
constexpr int LabelFontPixels = 11;

QFont arial(int pixelSize)
{
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(pixelSize);
    f.setBold(false);   // set, so that the widget's own font never lends the chart its weight
    return withInstalledFamily(f);
}

// The reference curve the texts compare the first series with: the first later series that has a
// title and points.
const TFastLineSeries *referenceSeries(const std::vector<std::unique_ptr<TFastLineSeries>> &series)
{
    for (std::size_t i = 1; i < series.size(); ++i)
        if (!series[i]->title().isEmpty() && series[i]->count() > 0)
            return series[i].get();
    return nullptr;
}

}  // namespace

TChart::TChart(QWidget *parent)
    : QWidget(parent)
    , m_labelFont(arial(LabelFontPixels))
{
    m_bottomAxis.titleFont = m_labelFont;
    m_leftAxis.titleFont = m_labelFont;
    m_leftAxis.titleAngle = 90;
    setAttribute(Qt::WA_OpaquePaintEvent);   // paintEvent fills every pixel itself
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);   // a shown readout follows the pointer from sample to sample
    QAccessible::installFactory(TChartAccessible::factory);   // once: Qt adds no factory twice
}

TChart::~TChart() = default;

TFastLineSeries *TChart::addSeries(std::unique_ptr<TFastLineSeries> series)
{
    series->m_chart = this;
    m_series.push_back(std::move(series));
    seriesChanged();
    return m_series.back().get();
}

TFastLineSeries *TChart::series(int index) const
{
    if (index < 0 || index >= seriesCount())
        return nullptr;
    return m_series[std::size_t(index)].get();
}

void TChart::seriesChanged()
{
    update();   // coalesced by Qt: one paint however many changes came before it
    // Whoever follows the curves (and a screen reader, of the new shape) hears of them once,
    // after the handler that changed them returns: a press clears and refills a whole series.
    if (m_changePending)
        return;
    m_changePending = true;
    QMetaObject::invokeMethod(this, [this] {
        m_changePending = false;
        emit curvesChanged();
        if (QAccessible::isActive()) {
            QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
            QAccessible::updateAccessibility(&changed);
        }
    }, Qt::QueuedConnection);
}

QString TChart::describe() const
{
    // the live curve's shape, then how it differs from the reference curve, if one is kept
    const TFastLineSeries *first = series(0);
    if (!first || first->points().empty())
        return {};
    QString text = chart::describeSeries(first->points(), bottomAxisSpokenTitle(), leftAxisSpokenTitle());
    if (const TFastLineSeries *reference = referenceSeries(m_series))
        text += QStringLiteral("; ") + chart::describeDifference(first->points(), reference->points(),
                                                                 reference->title(), m_readoutUnit);
    return text;
}

void TChart::settingChanged()
{
    update();
}

void TChart::setColor(const QColor &c) { m_color = c; settingChanged(); }
void TChart::setBackWallColor(const QColor &c) { m_backWallColor = c; settingChanged(); }
void TChart::setBackWallTransparent(bool on) { m_backWallTransparent = on; settingChanged(); }
void TChart::setTitleText(const QStringList &lines) { m_titleText = lines; settingChanged(); }
void TChart::setBottomAxisAutomatic(bool on) { m_bottomAxis.automatic = on; settingChanged(); }
void TChart::setBottomAxisMinimum(double v) { m_bottomAxis.minimum = v; settingChanged(); }
void TChart::setBottomAxisMaximum(double v) { m_bottomAxis.maximum = v; settingChanged(); }
void TChart::setBottomAxisTitle(const QString &t) { m_bottomAxis.title = t; settingChanged(); }
void TChart::setLeftAxisAutomatic(bool on) { m_leftAxis.automatic = on; settingChanged(); }
void TChart::setLeftAxisMinimum(double v) { m_leftAxis.minimum = v; settingChanged(); }
void TChart::setLeftAxisMaximum(double v) { m_leftAxis.maximum = v; settingChanged(); }
void TChart::setLeftAxisTitle(const QString &t) { m_leftAxis.title = t; settingChanged(); }
void TChart::setLeftAxisTitleAngle(int degrees) { m_leftAxis.titleAngle = degrees; settingChanged(); }
void TChart::setLeftAxisTitleFont(const QFont &f)
{
    m_leftAxis.titleFont = designFont(f);
    settingChanged();
}
void TChart::setLegendVisible(bool on) { m_legendVisible = on; settingChanged(); }

AxisRange TChart::axisRange(const TChartAxis &axis, bool horizontal) const
{
    if (!axis.automatic)
        return {axis.minimum, axis.maximum};
    // Automatic: the extent of the data, or the set range while there is none.
    double lo = std::numeric_limits<double>::infinity(), hi = -lo;
    for (const auto &s : m_series)
        for (const TChartPoint &p : s->points()) {
            const double v = horizontal ? p.x : p.y;
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
    if (lo > hi)
        return {axis.minimum, axis.maximum};
    // Data all on one value (a vertical curve) still needs an axis to stand on.
    if (lo == hi)
        return {lo - AutomaticHalfSpan, hi + AutomaticHalfSpan};
    return {lo, hi};
}

chart::View TChart::axesView() const
{
    return {axisRange(m_bottomAxis, true), axisRange(m_leftAxis, false)};
}

chart::View TChart::view() const
{
    return m_view.shown(axesView());
}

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

chart::CurveTable TChart::table() const
{
    const TFastLineSeries *first = series(0);
    const TFastLineSeries *reference = referenceSeries(m_series);
    return chart::curveTable(first ? first->points() : std::vector<TChartPoint>{}, m_bottomAxis.title,
                             m_leftAxis.title, reference ? &reference->points() : nullptr,
                             reference ? reference->title() : QString());
}

QString TChart::tableText() const
{
    return chart::tabSeparated(table());
}

void TChart::copyToClipboard()
{
    auto data = std::make_unique<QMimeData>();
    data->setText(tableText());
    data->setImageData(toImage());
    QApplication::clipboard()->setMimeData(data.release());   // the clipboard owns it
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

void TChart::showReadout(QPoint pos, QPoint globalPos)
{
    const TFastLineSeries *first = series(0);
    std::optional<chart::SampleRun> run;
    if (m_view.drag() == ChartView::Drag::None && first) {
        const ChartGeometry g = chartGeometry();
        run = chart::sampleUnderPointer(first->points(), g.xMap, g.yMap, g.plotRect, pos);
    }
    if (!run) {
        hideReadout();
        return;
    }
    QString text = chart::readoutText(first->points(), *run, m_bottomAxis.title, m_leftAxis.title,
                                      m_readoutUnit);
    if (const TFastLineSeries *reference = referenceSeries(m_series))
        text += chart::referenceReadout(first->points(), *run, reference->points(),
                                        reference->title(), m_readoutUnit);
    QToolTip::showText(globalPos, text, this);
    m_readoutShown = true;
}

void TChart::hideReadout()
{
    if (m_readoutShown)
        QToolTip::hideText();
    m_readoutShown = false;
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
