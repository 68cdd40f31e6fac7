// Watches the application connect to the window system. Anything that goes wrong there (no
// such platform plugin, a display or compositor that can't be reached, no screen, a colour
// depth the styles can't draw on, a scale no screen can hold) ends the program with status 1 and
// one line on stderr, in the user's language, that names the cause, the platform and the display
// asked for, and quotes what Qt or the libraries under it said about it. QOR_DEBUG=1 prints
// everything they said after that line. An X display that has not answered within 10 seconds
// is given up the same way.
//
// While it watches, Qt's messages and whatever is written to stderr are held back; when start-up
// succeeds they are passed on unchanged. Whatever else ends the process meanwhile (exit() or
// _exit() called inside Qt, a crash) still prints the line; a crash then ends the process as a
// crash does. The watch is in four files: startupwatch.cpp (holding back what Qt says),
// startupcauses.cpp (the lines), exithooks.cpp (exit, _exit, crashes, the bound on waiting)
// and screencheck.cpp (the screen and the scale).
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
