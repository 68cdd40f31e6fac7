#include "tools/private/chartmenu.h"

#include "form/Unit1.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

namespace {

// The groups: what goes out of the program, the view, the curve, help.
const char *const MenuOrder[][4] = {
    {"actionCopy", "actionSave", "actionPrint", "actionValues"},
    {"actionRestore", "actionZoomIn", "actionZoomOut", nullptr},
    {"actionKeep", "actionDesignPoint", nullptr, nullptr},
    {"actionHelp", nullptr, nullptr, nullptr},
};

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
    for (const auto &group : MenuOrder) {
        QList<QAction *> found;
        for (const char *name : group)
            if (name)
                if (auto *action = form.findChild<QAction *>(QLatin1String(name), Qt::FindDirectChildrenOnly))
                    found << action;
        if (found.isEmpty())
            continue;
        if (!entries.isEmpty())
            entries << nullptr;
        entries << found;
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
    auto *action = new QAction(&form);
    action->setObjectName(QStringLiteral("actionChartMenu"));
    //: what the Menu key and Shift+F10 do, as the keys' help lists it
    action->setText(ChartMenu::tr("&Menu of the chart"));
    action->setShortcuts({QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)});
    action->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(action, &QAction::triggered, &form, [&form] {
        TChart *chart = form.Chart1;
        popUp(form, chart->mapToGlobal(chart->rect().center()));
    });
    form.addAction(action);
}
