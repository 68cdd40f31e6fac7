// Where a window of the tools opens: beside the main window where the screen has room, so that
// it never hides the chart it speaks of; where the screen has none (a small screen), where it
// hides the least of the plot and of the tools' windows already open.
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;
class TForm1;

// What the placing goes by, in the screen's coordinates.
struct PlacementRoom {
    QRect screen;         // the screen's room for windows (without panels)
    QRect main;           // the main window with its frame
    QRect plot;           // the chart's plot, which the user watches
    QList<QRect> placed;  // the tools' windows already open, with their frames
    int gap = 0;          // between windows side by side
    bool rightToLeft = false;
};

// The top-left corner for a window of `frame`'s size (with its frame): after the main window in
// the reading direction, else before it, else below, else above, where it fits on the screen
// and covers no window already placed; else the place on the screen that covers the least of
// the plot and of the windows placed (then of the main window), the earliest of those first.
QPoint placeBesideIn(const PlacementRoom &room, QSize frame);

// Moves `window` by placeBesideIn, on the main window's screen, given `form`'s plot and the
// tools' windows shown now. Called before the window is shown: a position set then goes to the
// window manager as the program's own, which it keeps (set later, a manager such as openbox
// centres a dialog over its main window instead).
void placeBeside(QWidget &window, const TForm1 &form);
