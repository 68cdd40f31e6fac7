/*
 * Mutators of a line series. Each one changes the points, the pen, the title, the legend flag or
 * the marker size, then calls changed(), which tells the owning chart through seriesChanged(). A
 * series that is not yet in a chart changes silently.
 */
#include "chart/TFastLineSeries.h"

#include "chart/TChart.h"

#include <algorithm>

int TFastLineSeries::addXY(double x, double y, const QString &label, chart::TColor color)
{
    // The first point with a greater X; everything before it has X <= x.
    const auto at = std::upper_bound(m_points.begin(), m_points.end(), x,
                                     [](double value, const TChartPoint &p) { return value < p.x; });
    const auto inserted = m_points.insert(at, TChartPoint{x, y, color, label});
    changed();
    // The index is counted after the insert: adding X=2 to the Xs 1, 2, 3 lands before the 3, at
    // index 2.
    return int(inserted - m_points.begin());
}

void TFastLineSeries::clear()
{
    m_points.clear();
    changed();
}

void TFastLineSeries::setLinePenColor(chart::TColor color)
{
    m_linePen.color = color;
    changed();
}

void TFastLineSeries::setLinePenWidth(int width)
{
    // A negative width is stored as 0.
    m_linePen.width = std::max(0, width);
    changed();
}

void TFastLineSeries::setLinePenStyle(Qt::PenStyle style)
{
    m_linePen.style = style;
    changed();
}

void TFastLineSeries::setTitle(const QString &title)
{
    m_title = title;
    changed();
}

void TFastLineSeries::setShowInLegend(bool on)
{
    m_showInLegend = on;
    changed();
}

void TFastLineSeries::setMarkerSize(int pixels)
{
    m_markerSize = std::max(0, pixels);
    changed();
}

void TFastLineSeries::changed()
{
    // m_chart is null until a chart takes the series, so a series filled before it is added
    // repaints nothing.
    if (m_chart)
        m_chart->seriesChanged();
}
