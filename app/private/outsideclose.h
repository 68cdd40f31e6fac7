// A window destroyed by another program (xdotool windowclose, a crashed window manager's
// clean-up) gets no close request: on X11 the program would run on with no window. This ends
// the event loop as if the window had been closed. A program that kills the connection to the X
// server instead (xkill, xdotool windowkill) ends QOR with status 1 and a line that says so,
// where Qt would ask whether the X server died.
#pragma once

class QWidget;

void quitWhenDestroyedOutside(QWidget &window);
