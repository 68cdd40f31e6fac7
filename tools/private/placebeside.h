// Where a window of the tools opens: beside the main window where the screen has room, so that
// it never hides the chart it speaks of.
#pragma once

class QWidget;

// Moves `window` (not yet shown, or shown for the first time) next to `main`: after it in the
// reading direction, else before it, else below, else above; where none has room, it stays
// where the window system puts it.
void placeBeside(QWidget &window, const QWidget &main);
