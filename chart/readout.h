// The chart's values as text, in the user's language: a sample for the tooltip and a one-line
// summary of a series for screen readers (the table is curvetable.h's). Pure functions of the
// points and the axis titles.
#pragma once

#include "chart/TFastLineSeries.h"
#include "chart/samplehit.h"

#include <QString>

#include <vector>

namespace chart {

// "Тул = -10 °C → Тко = 50 °C" for one sample, "Тул = -40…-5 °C → Тко = 95 °C" for a run:
// the Y name and value(s), then the X name and value, each followed by `unit` when it is set.
// Numbers are written as the axis labels write them (numberText), in the user's language.
QString readoutText(const std::vector<TChartPoint> &points, SampleRun run, const QString &xName,
                    const QString &yName, const QString &unit);

// The shape of a curve read along Y (the series' samples in ascending Y), for screen readers:
// "Тко 95 from Тул -40 to -5, then falling to 20 at Тул 20". Runs of one X at the lowest or
// highest X of the series (where a curve is limited) are named with their Y range; everything
// between them is a slope, named by its direction and where it ends; steps of a staircase inside
// a slope are not runs. Empty for no points.
QString describeSeries(const std::vector<TChartPoint> &points, const QString &xName,
                       const QString &yName);

// The points in ascending Y, the order the curve was swept in; points with the same Y keep their
// list order. The screen readers' table, the description and every table (curvetable.h) read this.
std::vector<TChartPoint> inAscendingY(std::vector<TChartPoint> points);

}  // namespace chart
