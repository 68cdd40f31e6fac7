// A window destroyed by another program (xdotool windowclose, a crashed window manager's
// clean-up) gets no close request: on X11 the program would run on with no window. This ends
// the event loop as if the window had been closed. A connection to the X server that breaks
// ends QOR with status 1 and one line that says why: another program cut it (xkill, xdotool
// windowkill) or the X server ended; where Qt would ask whether the X server died, or Xlib
// print its three "XIO" lines.
#pragma once

class QWidget;

// Call once, as soon as the application is connected (the start-up watch has ended).
void explainBrokenConnections();

void quitWhenDestroyedOutside(QWidget &window);
