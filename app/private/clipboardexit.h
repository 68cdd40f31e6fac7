// Closing the window after a copy, with a clipboard manager running: Qt hands the clipboard over
// to it on exit and waits up to a fixed 5 seconds for the answer, with nothing to shorten that.
// QOR asks the manager itself first, with a bound of its own; a manager that doesn't answer in
// time is let go, and Qt then has nothing left to hand over.
#pragma once

void boundClipboardHandOver();
