// The keyboard focus is shown from the first frame: Qt draws a focus mark only once the keyboard
// has moved the focus (WA_KeyboardFocusChange), and the window's first focus, on sbP0minus, is
// set by the program. Qt clears the attribute as it shows a window, so it is set again when the
// window is first shown and first activated; a mouse click then hides the mark as usual.
#pragma once

class QWidget;

void showFocusFromStart(QWidget &window);
