// The design points on the chart. While the design-point dialog is open, the wanted points are
// rings and the answer's curve a dash-dotted blue preview, apart from the live (red) and the kept
// (grey, dashed) curves; Apply leaves the rings, until "Clear the design points" or the dialog
// opens again. Two series of the chart, added the first time they are needed, so the designed
// chart is untouched until the dialog is used.
#pragma once

#include "curve/designpoint.h"

#include <QObject>

#include <optional>
#include <vector>

class QAction;
class TChart;
class TFastLineSeries;
class TForm1;

class DesignPointMarks : public QObject
{
    Q_OBJECT
public:
    // The form's marks, made with their menu entry on the first call.
    static DesignPointMarks &of(TForm1 &form);

    // The wanted points as rings and the answer's curve as the preview; none where empty.
    void showPoints(const std::vector<curve::DesignPoint> &points, const std::optional<curve::DesignResult> &answer);
    // Apply: the rings stay; the preview goes, as the live curve is the answer now.
    void keepPoints();
    // The rings and the preview go, and the menu entry that clears them.
    void clear();

    bool pointsShown() const;

private:
    DesignPointMarks(TForm1 &form, QAction *clearAction);
    void makeSeries();
    void clearPreview();

    TChart &m_chart;
    QAction *m_clear;
    TFastLineSeries *m_points = nullptr;    // owned by the chart
    TFastLineSeries *m_preview = nullptr;   // owned by the chart
};
