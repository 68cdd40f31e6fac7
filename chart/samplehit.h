// Which sample lies under the mouse pointer: a pure function of the points and the chart's maps,
// so it follows zoom and pan exactly as painting does.
#pragma once

#include "chart/TFastLineSeries.h"
#include "chart/scale/scale.h"

#include <QPointF>
#include <QRect>

#include <optional>
#include <vector>

namespace chart {

// How far from its point, in pixels, a sample still counts as under the pointer.
inline constexpr double ReadoutReach = 8.0;

// Indices (inclusive) into a series' points: one sample, or a run that shares one X value.
struct SampleRun {
    int first = 0;
    int last = 0;
    friend bool operator==(const SampleRun &, const SampleRun &) = default;
};

// The sample whose point lies nearest to `pointer` (the first of equally near ones), if the
// pointer is inside the plot, the point is drawn inside it too and no more than `reach` pixels
// away; widened to the run of neighbouring samples with the same X, since a truncated or limited
// curve gives one X to several Y and the user asks what that X covers.
std::optional<SampleRun> sampleUnderPointer(const std::vector<TChartPoint> &points,
                                            const ScaleMap &xMap, const ScaleMap &yMap,
                                            const QRect &plotRect, QPointF pointer,
                                            double reach = ReadoutReach);

}  // namespace chart
