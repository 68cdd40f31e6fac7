// The chart's values as text for people: the tooltip of the sample under the resting pointer,
// the description screen readers hear, and the table the copy key puts on the clipboard with
// the chart's picture.
#include "chart/TChart.h"

#include "chart/curvetable.h"
#include "chart/private/reference.h"
#include "chart/readout.h"
#include "chart/samplehit.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QToolTip>

#include <memory>

using chart::ChartView;

QString TChart::describe(Words words) const
{
    // the live curve's shape, then how it differs from the reference curve, if one is kept
    const TFastLineSeries *first = series(0);
    // With no first series, or one with no points, the result is an empty string rather than axis
    // titles over nothing.
    if (!first || first->points().empty())
        return {};
    // Spoken words take the spoken titles for both axes; any other Words value takes the written
    // titles.
    const bool spoken = words == Words::Spoken;
    QString text = chart::describeSeries(first->points(), spoken ? bottomAxisSpokenTitle() : bottomAxisTitle(),
                                         spoken ? leftAxisSpokenTitle() : leftAxisTitle());
    if (const TFastLineSeries *reference = referenceSeries())
        text += QStringLiteral("; ") + chart::describeDifference(first->points(), reference->points(),
                                                                 reference->spokenTitle(), m_readoutUnit);
    return text;
}

chart::CurveTable TChart::table() const
{
    const TFastLineSeries *first = series(0);
    const TFastLineSeries *reference = referenceSeries();
    // Without a first series the table has headers and no rows. Without a reference, the null
    // pointer and the empty name leave out the reference column, because hasReference() is false
    // on an empty name.
    chart::CurveTable table = chart::curveTable(first ? first->points() : std::vector<TChartPoint>{},
                                                m_bottomAxis.title, m_leftAxis.title,
                                                reference ? &reference->points() : nullptr,
                                                reference ? reference->title() : QString());
    // Without a first series the name stays empty, so the live column is headed by the bottom axis
    // title alone.
    if (first)
        table.name = first->title();
    return table;
}

QString TChart::tableText() const
{
    return chart::tabSeparated(table());
}

void TChart::copyToClipboard()
{
    // The unique_ptr owns the data until release() hands it to setMimeData, so nothing leaks if
    // building the text or the image fails first.
    auto data = std::make_unique<QMimeData>();
    data->setText(tableText());
    // The text and the image go in one QMimeData, so the program that pastes chooses the format.
    data->setImageData(toImage());
    QApplication::clipboard()->setMimeData(data.release());   // the clipboard owns it
}

void TChart::showReadout(QPoint pos, QPoint globalPos)
{
    const TFastLineSeries *first = series(0);
    std::optional<chart::SampleRun> run;
    // While the view is dragged, or when there is no first series, run stays empty and the tooltip
    // is hidden.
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
    if (const TFastLineSeries *reference = referenceSeries())
        text += chart::referenceReadout(first->points(), *run, reference->points(),
                                        reference->title(), m_readoutUnit);
    QToolTip::showText(globalPos, text, this);
    m_readoutShown = true;
}

void TChart::hideReadout()
{
    // The flag hides the tooltip only when this chart showed it, so a pointer move over no sample
    // leaves other tooltips alone.
    if (m_readoutShown)
        QToolTip::hideText();
    m_readoutShown = false;
}
