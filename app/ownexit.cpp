// Qt's Wayland client ends the process with _exit() from its event thread when the connection
// fails (also when WAYLAND_DISPLAY names a socket that is not a compositor's), saying nothing.
// The program's own _exit lets the start-up watch say why first. Linked into the program alone
// (and the watch's own test), never into the library: every program that defined it would end
// through it (see app/CMakeLists.txt).
#include "app/private/startupstate.h"

#include <cstdlib>

extern "C" [[noreturn]] void _exit(int status)
{
    startup::beforeOwnExit();
    std::_Exit(status);   // the C library's own _exit, under its other name
}
