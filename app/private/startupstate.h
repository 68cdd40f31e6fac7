// What the files of the start-up watch share (startup.h says what the watch does): its state,
// and the functions each file gives the others. Not for use outside them.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <QtGlobal>

#include <array>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <memory>
#include <mutex>
#include <sys/types.h>

namespace startup {

inline constexpr std::array CrashSignals{SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

struct State {
    QString platformArg, displayArg;   // -platform and -display on the command line
    // Qt's threads may end the process while the main thread reports: one reports, the others
    // find `watching` cleared. Read by _exit() and the signal handlers, hence atomic.
    std::mutex reportLock;
    std::atomic<bool> watching{false};
    std::atomic<bool> reporting{false};   // a line being printed: _exit() waits for it
    std::atomic<pid_t> pid{0};         // a child forked meanwhile is not the one watched
    std::mutex messagesLock;           // Qt's threads may speak at once
    QStringList messages;              // Qt's, as they came
    std::atomic<int> savedStderr{-1};  // the real stderr while ours goes to `held`
    std::mutex heldLock;               // any thread may read `held` while the watch ends
    std::FILE *held = nullptr;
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

// startupwatch.cpp
QString heldOutput();   // what was written to stderr while watching, so far
void report(const QString &line, const QString &fatal = {});
[[noreturn]] void fail(const QString &line, const QString &fatal = {});

// exithooks.cpp: what ends the process while watching still says the line
void installExitHooks();
void removeExitHooks();
// exit(0) while watching: what was held back is passed on
void passOnWhatWasSaid();
// The line _exit() writes, formatted now (it may not format anything when it runs).
void setExitLine(const QString &line);

// screencheck.cpp
void checkScaleFactor();

}  // namespace startup
