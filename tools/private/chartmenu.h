// The chart's context menu: every window-wide command, with its key, in one fixed order of
// groups, so a user finds what the keys do without the manual. It lists the commands of the list
// (commands.h) that the form has, and opens on a right click on the chart
// that does not move (a right drag pans), on the Menu key and on Shift+F10.
#pragma once

#include <QList>
#include <QPoint>

class QAction;
class QMenu;
class QWidget;
class TForm1;

// The form's actions in menu order; a null entry stands for a separator between two groups
// that both have entries.
QList<QAction *> chartMenuActions(const QWidget &form);

// The form's one chart menu, filled with the above.
QMenu *makeChartMenu(QWidget &form);

// Opens the menu at `globalPos` on a right click, and at the chart on Menu and Shift+F10.
void addChartMenu(TForm1 &form);
