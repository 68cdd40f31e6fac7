// A line series: an ordered list of points (X, Y, colour, label), kept in ascending X, drawn as
// one polyline in list order with its line pen. Every change asks the owning chart to repaint;
// the repaint itself happens later, once, from the event loop.
#pragma once

#include "chart/tcolor.h"

#include <QString>
#include <Qt>

#include <vector>

class TChart;

// A point as the component keeps it. Its colour and label are kept and copied with it (the kept
// curve's copy too) but drawn by nothing: the series shows no marks, and its line has one colour.
struct TChartPoint {
    double x = 0;
    double y = 0;
    chart::TColor color = chart::clBlack;
    QString label;
};

struct TChartPen {
    chart::TColor color = chart::clRed;
    int width = 1;
    Qt::PenStyle style = Qt::SolidLine;
};

class TFastLineSeries
{
public:
    TFastLineSeries() = default;
    TFastLineSeries(const TFastLineSeries &) = delete;
    TFastLineSeries &operator=(const TFastLineSeries &) = delete;

    // Inserts after every point whose X is <= x (so equal X keep the order they came in) and
    // returns the new point's index.
    int addXY(double x, double y, const QString &label = {}, chart::TColor color = chart::clBlack);
    void clear();

    int count() const { return int(m_points.size()); }
    const std::vector<TChartPoint> &points() const { return m_points; }

    const TChartPen &linePen() const { return m_linePen; }
    void setLinePenColor(chart::TColor color);
    void setLinePenWidth(int width);
    void setLinePenStyle(Qt::PenStyle style);

    // A reference curve beside the first series (the chart's live curve) has a title, which the
    // tooltip, the tables and the plot's key name it by ("kept: P0=20, P2=10"), and a spoken
    // title for the chart's description ("4 °C higher than the kept curve"; the title when
    // empty); it is never in the legend. The live curve's title ("P0=20, P2=10") is drawn
    // nowhere: the tables and the saved pictures name it by it.
    const QString &title() const { return m_title; }
    void setTitle(const QString &title);
    QString spokenTitle() const { return m_spokenTitle.isEmpty() ? m_title : m_spokenTitle; }
    void setSpokenTitle(const QString &title) { m_spokenTitle = title; }
    bool showInLegend() const { return m_showInLegend; }
    void setShowInLegend(bool on);
    // 0: the points are joined by the line (a curve); more: each point is a ring this many
    // pixels across in the line pen's colour, and nothing joins them (marked points).
    int markerSize() const { return m_markerSize; }
    void setMarkerSize(int pixels);

private:
    friend class TChart;  // sets m_chart when the series is added to a chart
    void changed();

    std::vector<TChartPoint> m_points;
    TChartPen m_linePen;
    QString m_title;
    QString m_spokenTitle;
    bool m_showInLegend = true;
    int m_markerSize = 0;
    TChart *m_chart = nullptr;
};
