#include "tools/private/keptcurve.h"

#include "chart/TFastLineSeries.h"
#include "chart/tcolor.h"
#include "form/Unit1.h"
#include "tools/commands.h"

#include <QAction>
#include <QCoreApplication>

#include <memory>

namespace {

constexpr chart::TColor clGray = 0x808080;
constexpr int KeptPenWidth = 2;

struct KeptCurve {
    Q_DECLARE_TR_FUNCTIONS(KeptCurve)
};

// The form's kept series, made the first time a curve is kept; the chart owns the series.
class KeptSeries : public QObject
{
    Q_OBJECT
public:
    KeptSeries(TForm1 &form, TFastLineSeries *series) : QObject(&form), series(series) {}
    TFastLineSeries *const series;
};

void setKeepText(QAction *action, bool kept)
{
    //: menu entry: forget the kept reference curve
    action->setText(kept ? KeptCurve::tr("&Forget the kept curve") : commandText(Command::Keep));
}

Said keepOrForget(TForm1 &form, QAction *action)
{
    TFastLineSeries *kept = keptSeries(form);
    if (kept && kept->count() > 0) {
        kept->clear();
        setKeepText(action, false);
        //: a screen reader's announcement after the kept curve was removed
        return KeptCurve::tr("Kept curve forgotten");
    }
    if (!kept) {
        kept = form.Chart1->addSeries(std::make_unique<TFastLineSeries>());
        kept->setLinePenColor(clGray);
        kept->setLinePenWidth(KeptPenWidth);
        kept->setLinePenStyle(Qt::DashLine);
        kept->setShowInLegend(false);
        //: the kept curve's name in the chart's description ("4 °C higher than the kept curve")
        kept->setSpokenTitle(KeptCurve::tr("kept"));
        new KeptSeries(form, kept);   // the form owns it
    }
    //: the kept curve's name with its values: the tooltip, every table's third column, the print
    //: header and the plot's key
    kept->setTitle(KeptCurve::tr("kept: P0=%1, P2=%2").arg(Unit1::P0).arg(Unit1::P2));
    for (const TChartPoint &p : form.Chart1->series(0)->points())
        kept->addXY(p.x, p.y, p.label, p.color);
    setKeepText(action, true);
    //: a screen reader's announcement after the current curve was kept, with the parameters
    return KeptCurve::tr("Curve kept: P0 %1, P2 %2").arg(Unit1::P0).arg(Unit1::P2);
}

}  // namespace

TFastLineSeries *keptSeries(const TForm1 &form)
{
    const auto *kept = form.findChild<KeptSeries *>(QString(), Qt::FindDirectChildrenOnly);
    return kept ? kept->series : nullptr;
}

void addKeepAction(TForm1 &form)
{
    auto action = std::make_shared<QAction *>();
    *action = Commands::of(form).add(Command::Keep, [&form, action] { return keepOrForget(form, *action); });
}

#include "keptcurve.moc"
