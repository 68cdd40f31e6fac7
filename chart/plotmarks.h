// What the chart draws in the plot besides its curves: the rings of a marked-points series (the
// design points) and the key that names the reference curve (the kept curve). Placing is a pure
// function of the plot and the text; drawing only draws what was placed.
#pragma once

#include "chart/chartgeometry.h"
#include "chart/TFastLineSeries.h"

#include <QFontMetrics>

class QPainter;

namespace chart {

// The key for a reference curve titled `title` in the top right corner of `plot`, or an empty
// key for an empty title.
ReferenceKey placeReferenceKey(const QRect &plot, const QString &title, const QFontMetrics &metrics);

void drawReferenceKey(QPainter &p, const ReferenceKey &key, const TChartPen &pen);

// Each point of `series` as a ring of its marker size, centred where the maps put it.
void drawMarkers(QPainter &p, const ChartGeometry &g, const TFastLineSeries &series);

}  // namespace chart
