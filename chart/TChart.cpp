#include "chart/TChart.h"

#include "chart/designfont.h"
#include "chart/private/TChartAccessible.h"

#include <QAccessible>

#include <algorithm>
#include <limits>

using chart::AxisRange;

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

const TFastLineSeries *TChart::referenceSeries() const
{
    for (std::size_t i = 1; i < m_series.size(); ++i)
        if (!m_series[i]->title().isEmpty() && m_series[i]->count() > 0)
            return m_series[i].get();
    return nullptr;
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
        if (QAccessible::isActive())
            if (auto *a = dynamic_cast<TChartAccessible *>(QAccessible::queryAccessibleInterface(this)))
                a->shapeChanged();
    }, Qt::QueuedConnection);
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

