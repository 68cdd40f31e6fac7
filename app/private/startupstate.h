// What the files of the start-up watch share (startup.h says what the watch does): its state,
// and the functions each file gives the others. Not for use outside them.
#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>
#include <QtGlobal>

#include <array>
#include <atomic>
#include <csignal>
#include <cstddef>
#include <cstdio>
#include <memory>
#include <mutex>
#include <sys/types.h>

namespace startup {

inline constexpr std::array CrashSignals{SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

// Who holds the watch: Watching while it watches, then the thread (its id) that ends it, by
// saying the line or by passing on what was held back, then Over. Every way out takes it with
// one compare-and-swap, so exactly one says anything.
inline constexpr pid_t Watching = -1, Over = 0;

struct State {
    QString platformArg, displayArg;   // -platform and -display on the command line
    bool debug = false;                // QOR_DEBUG=1: all that was said follows the line
    std::atomic<pid_t> pid{0};         // the process watched: a child forked meanwhile is not
    std::atomic<pid_t> owner{Over};
    std::atomic<int> savedStderr{-1};  // the real stderr while ours goes to `held`
    // Qt's threads may speak at once: `said` guards what they said, the held file and the line
    // made for _exit().
    std::mutex said;
    QStringList messages;              // Qt's, as they came: what explains a failure
    std::FILE *held = nullptr;         // all written to stderr while watching, Qt's messages too
    QtMessageHandler previous = nullptr;
    std::unique_ptr<QTranslator> texts;   // before the application exists, its catalogue
};
extern State state;

// startupcauses.cpp: the one-line messages
QString text(const char *source);   // translated through the catalogue loaded before the application
void loadTexts();
QString connectingTo();             // the X display ":0" (DISPLAY), the Wayland compositor ...
QString cause(const QString &fatal);
QString endedEarly();
bool connectsToX();
// "qor: <line>; Qt: <the first thing said that explains it>"
QString startupLine(const QString &line, const QString &held, const QString &fatal);

// startupheldback.cpp: a message Qt says while starting that the user is never to see: neither
// passed on nor quoted in the line.
bool heldBackForGood(QtMsgType type, const QMessageLogContext &context, const QString &text);

// startupwatch.cpp
QString heldOutput();   // what was written to stderr while watching, so far (`said` held)
[[noreturn]] void fail(const QString &line, const QString &fatal = {});

// exithooks.cpp: every way out while watching. Each but fail() (which may format) writes with
// write() alone what was made in advance.
bool takeTheWatch();            // true once, in the watched process, while it watches
void waitForTheOwner();         // until the thread that took it is done (or this thread is it)
void restoreStderr();
void passOnWhatWasHeld();       // all written to stderr while watching, unchanged
void installExitHooks();
void removeExitHooks();
// The line exit(1) and _exit() write, made now (they may not format anything when they run);
// made again whenever Qt says something, with `said` held.
void setExitLine(const QString &line);
// What the program's own _exit() does first (app/ownexit.cpp): says the line if this call ends
// the watch, else waits for the thread that is saying it.
void beforeOwnExit();

// screencheck.cpp
void checkScaleFactor();

}  // namespace startup
