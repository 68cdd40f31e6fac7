// A reference curve beside the live one (the window's kept curve): what the tooltip and the
// screen reader's description add for it (the table's column is curvetable.h's). The live series is read as everywhere
// else (one sample per point, rows in ascending Y); the reference is matched to it by Y, so
// both answer the same Tul. Pure functions, like readout.h.
#pragma once

#include "chart/TFastLineSeries.h"
#include "chart/readout.h"

#include <QString>

#include <optional>
#include <vector>

namespace chart {

// The reference's X at `y`: the first point with that Y in ascending-Y order (which keeps the
// order of points of equal Y), if any. The table's column, the tooltip and the description all
// match the reference by it.
std::optional<double> referenceAt(const std::vector<TChartPoint> &reference, double y);

// A line more for the tooltip: "kept: P0=20, P2=10 → 44 °C" for the run's samples ("→ 40…44 °C"
// when they differ), after a line break; empty when the reference has none of the run's Y values.
QString referenceReadout(const std::vector<TChartPoint> &points, SampleRun run,
                         const std::vector<TChartPoint> &reference, const QString &name,
                         const QString &unit);

// How far the live X lies from the reference's over their common Y: "4 to 9 °C higher than the
// kept curve", "3 °C lower …", "from 2 °C lower to 5 °C higher …", "the same as …". Empty when
// they share no Y.
QString describeDifference(const std::vector<TChartPoint> &points,
                           const std::vector<TChartPoint> &reference, const QString &name,
                           const QString &unit);

}  // namespace chart
