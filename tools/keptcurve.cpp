#include "tools/private/keptcurve.h"

#include "chart/TFastLineSeries.h"
#include "chart/tcolor.h"
#include "form/Unit1.h"
#include "form/accessibility.h"

#include <QAction>
#include <QCoreApplication>

namespace {

constexpr chart::TColor clGray = 0x808080;
constexpr int KeptPenWidth = 2;
const char KeptProperty[] = "qorKeptSeries";

struct KeptCurve {
    Q_DECLARE_TR_FUNCTIONS(KeptCurve)
};

void setKeepText(QAction *action, bool kept)
{
    if (kept)
        //: menu entry: forget the kept reference curve
        action->setText(KeptCurve::tr("&Forget the kept curve"));
    else
        //: menu entry: keep the current curve as a grey reference to compare with
        action->setText(KeptCurve::tr("&Keep the curve"));
}

void keepOrForget(TForm1 &form, QAction *action)
{
    TFastLineSeries *kept = keptSeries(form);
    if (kept && kept->count() > 0) {
        kept->clear();
        setKeepText(action, false);
        //: a screen reader's announcement after the kept curve was removed
        announce(&form, KeptCurve::tr("Kept curve forgotten"));
        return;
    }
    if (!kept) {
        kept = form.Chart1->addSeries(std::make_unique<TFastLineSeries>());
        kept->setLinePenColor(clGray);
        kept->setLinePenWidth(KeptPenWidth);
        kept->setLinePenStyle(Qt::DashLine);
        kept->setShowInLegend(false);
        //: the kept curve's name in the tooltip ("kept 44 °C"), the copied table's third column
        //: and the chart's description ("4 °C higher than the kept curve")
        kept->setTitle(KeptCurve::tr("kept"));
        form.setProperty(KeptProperty, QVariant::fromValue(static_cast<void *>(kept)));
    }
    for (const TChartPoint &p : form.Chart1->series(0)->points())
        kept->addXY(p.x, p.y, p.label, p.color);
    setKeepText(action, true);
    //: a screen reader's announcement after the current curve was kept, with the parameters
    announce(&form, KeptCurve::tr("Curve kept: P0 %1, P2 %2").arg(Unit1::P0).arg(Unit1::P2));
}

}  // namespace

TFastLineSeries *keptSeries(const TForm1 &form)
{
    return static_cast<TFastLineSeries *>(form.property(KeptProperty).value<void *>());
}

void addKeepAction(TForm1 &form)
{
    auto *action = new QAction(&form);
    action->setObjectName(QStringLiteral("actionKeep"));
    setKeepText(action, false);
    action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    action->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(action, &QAction::triggered, &form, [&form, action] { keepOrForget(form, action); });
    form.addAction(action);
}
