// Watches the application connect to the window system. Anything that goes wrong there (no
// such platform plugin, a display or compositor that can't be reached, no screen, a colour
// depth the styles can't draw on, a scale no screen can hold) ends the program with status 1 and
// one line on stderr, in the user's language, that names the cause, the platform and the display
// asked for, and quotes what Qt or the libraries under it said about it. QOR_DEBUG=1 prints
// everything they said after that line. An X display that has not answered within 10 seconds
// is given up the same way.
//
// While it watches, whatever is written to stderr is held back, Qt's messages too (written as
// Qt's handler writes them); when start-up succeeds it is passed on unchanged, in order. Whatever
// else ends the process meanwhile (exit() or _exit() called inside Qt, a crash) still prints a
// line, made in advance: it quotes what Qt had said by its last message (docs/sturdy.md says
// where that falls short); a crash then ends the process as a crash does. _exit() is caught only
// in the program itself (app/ownexit.cpp). The watch is in five files: startupwatch.cpp (holding
// back what is said), startupcauses.cpp (the lines), startupheldback.cpp (what is never shown),
// exithooks.cpp (exit, _exit, crashes, the bound on waiting) and screencheck.cpp (the screen and
// the scale).
#pragma once

#include <QByteArray>
#include <QString>

class StartupWatch
{
public:
    StartupWatch(int argc, char **argv);
    ~StartupWatch();   // passes on what was held back

    // Call once the application exists: exits if it has no screen it can draw on, or if the
    // scale asked for makes a window no screen can hold.
    void checkScreens();

    StartupWatch(const StartupWatch &) = delete;
    StartupWatch &operator=(const StartupWatch &) = delete;
};

// The one line for a start with no window system named at all.
void printNoDisplay();

// The X display asked for (-display, else DISPLAY; empty when neither), and the same quoted and
// escaped for a message, with where it came from: ":0" (DISPLAY).
QByteArray askedXDisplayName();
QString askedXDisplay();
