#include "tools/private/chartmenu.h"

#include "form/Unit1.h"
#include "tools/commands.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

namespace {

struct ChartMenu {
    Q_DECLARE_TR_FUNCTIONS(ChartMenu)
};

void popUp(QWidget &form, QPoint globalPos)
{
    QMenu *menu = makeChartMenu(form);
    menu->popup(globalPos);
}

}  // namespace

QList<QAction *> chartMenuActions(const QWidget &form)
{
    QList<QAction *> entries;
    const Commands *commands = Commands::find(form);
    if (!commands)
        return entries;
    int lastGroup = -1;
    for (const CommandInfo &info : commandList()) {
        QAction *action = commands->action(info.command);
        if (info.menuGroup < 0 || !action)
            continue;
        if (!entries.isEmpty() && info.menuGroup != lastGroup)
            entries << nullptr;
        entries << action;
        lastGroup = info.menuGroup;
    }
    return entries;
}

QMenu *makeChartMenu(QWidget &form)
{
    // One menu, filled afresh each time: a screen reader meets the same menu object again, as
    // it would a menu bar's, rather than a new one in the place of one it knew.
    auto *menu = form.findChild<QMenu *>(QStringLiteral("chartMenu"), Qt::FindDirectChildrenOnly);
    if (!menu) {
        menu = new QMenu(&form);
        menu->setObjectName(QStringLiteral("chartMenu"));
        //: the chart's context menu, as screen readers name it
        menu->setAccessibleName(ChartMenu::tr("Chart"));
    }
    menu->clear();
    for (QAction *action : chartMenuActions(form)) {
        if (action)
            menu->addAction(action);
        else
            menu->addSeparator();
    }
    return menu;
}

void addChartMenu(TForm1 &form)
{
    QObject::connect(form.Chart1, &TChart::contextMenuRequested, &form,
                     [&form](QPoint globalPos) { popUp(form, globalPos); });

    // The keyboard's way to the same menu; not in the menu itself.
    Commands::of(form).add(Command::ChartMenu, [&form] {
        TChart *chart = form.Chart1;
        popUp(form, chart->mapToGlobal(chart->rect().center()));
    });
}
