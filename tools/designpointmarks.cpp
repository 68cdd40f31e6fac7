/*
 * Keeps one mark object per form, found again as the form's direct child, that draws design points
 * and a preview curve in two chart series added on first use. of() also registers the clear
 * command, whose menu entry is hidden unless rings are on the chart. showPoints refills both
 * series; keepPoints empties only the preview; clear empties both.
 */
#include "tools/private/designpointmarks.h"

#include "chart/TChart.h"
#include "chart/TFastLineSeries.h"
#include "chart/tcolor.h"
#include "form/Unit1.h"
#include "tools/commands.h"

#include <QAction>

namespace {

constexpr chart::TColor clBlue = 0xFF0000;   // red in the low byte, blue in the third
constexpr int RingPixels = 11;
constexpr int PreviewPenWidth = 2;

}  // namespace

DesignPointMarks &DesignPointMarks::of(TForm1 &form)
{
    if (auto *marks = form.findChild<DesignPointMarks *>(QString(), Qt::FindDirectChildrenOnly))
        return *marks;
    auto *marks = new DesignPointMarks(form, nullptr);   // the form owns it
    // The object is built with no action and gets its action only here, so m_clear is valid once
    // of() returns.
    marks->m_clear = Commands::of(form).add(Command::ClearDesignPoints, [marks] {
        marks->clear();
        return Said();   // the marks go; nothing else changed
    });
    marks->m_clear->setVisible(false);
    return *marks;
}

DesignPointMarks::DesignPointMarks(TForm1 &form, QAction *clearAction)
    : QObject(&form), m_chart(*form.Chart1), m_clear(clearAction)
{
}

void DesignPointMarks::makeSeries()
{
    // Both series are made together, so a non-null m_points implies m_preview is set too.
    if (m_points)
        return;
    m_preview = m_chart.addSeries(std::make_unique<TFastLineSeries>());
    m_preview->setLinePenColor(clBlue);
    m_preview->setLinePenWidth(PreviewPenWidth);
    m_preview->setLinePenStyle(Qt::DashDotLine);
    m_preview->setShowInLegend(false);
    m_points = m_chart.addSeries(std::make_unique<TFastLineSeries>());
    m_points->setLinePenColor(clBlue);
    m_points->setLinePenWidth(PreviewPenWidth);
    m_points->setMarkerSize(RingPixels);
    m_points->setShowInLegend(false);
}

void DesignPointMarks::showPoints(const std::vector<curve::DesignPoint> &points,
                            const std::optional<curve::DesignResult> &answer)
{
    makeSeries();
    m_points->clear();
    for (const curve::DesignPoint &p : points)
        m_points->addXY(p.Tko, p.Tul);
    m_preview->clear();
    // Without an answer the preview stays empty while the rings still show.
    if (answer)
        curve::SweepCurve(answer->P0, answer->P2, [this](curve::CurveSample s) { m_preview->addXY(s.Tko, s.Tul); });
    m_clear->setVisible(pointsShown());
}

void DesignPointMarks::keepPoints()
{
    clearPreview();
}

// The null guards let clear run before any series exists.
void DesignPointMarks::clear()
{
    if (m_points)
        m_points->clear();
    clearPreview();
    m_clear->setVisible(false);
}

void DesignPointMarks::clearPreview()
{
    if (m_preview)
        m_preview->clear();
}

bool DesignPointMarks::pointsShown() const
{
    return m_points && m_points->count() > 0;
}
