#include "app/private/startupstate.h"

#include "app/private/startup.h"

#include <array>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <sched.h>
#include <mutex>
#include <utility>
#include <sys/syscall.h>
#include <unistd.h>

namespace startup {

namespace {

// How long an X display may take to answer: one that accepts the connection and then says
// nothing would hold the start-up for ever.
constexpr unsigned AnswerSeconds = 10;

// Lines written where nothing may be formatted (a signal handler, _exit()): made in advance,
// never changed once made, so that a pointer to one stays good.
std::array<QByteArray, CrashSignals.size()> crashLines;
std::array<struct sigaction, CrashSignals.size()> previousActions{};
QByteArray silenceLine;
struct sigaction previousAlarm{};
bool alarmSet = false;
std::mutex exitLinesLock;
std::array<QByteArray, 32> exitLines;   // as many as Qt says things while watching, at most
std::size_t exitLinesMade = 0;
std::atomic<const char *> exitLine{nullptr};

using ExitFunction = void (*)(int);
const auto realExit = reinterpret_cast<ExitFunction>(dlsym(RTLD_NEXT, "_exit"));

[[noreturn]] void endNow(int status)
{
    if (realExit)
        realExit(status);
    syscall(SYS_exit_group, status);
    __builtin_unreachable();
}

// Writes a line made in advance to the real stderr: write() alone, safe in a signal handler.
void say(const char *line)
{
    if (!line)
        return;
    const int saved = state.savedStderr.load();
    if (write(saved >= 0 ? saved : STDERR_FILENO, line, std::strlen(line)) < 0) {
        // nowhere left to say it
    }
}

// True once, in the watched process, while it watches: the one caller that says the line.
bool takeTheReport()
{
    return state.watching.load() && getpid() == state.pid.load() && state.watching.exchange(false);
}

// exit() called while watching (Qt's X11 connection breaking, Xlib's fatal I/O error).
void onExit(int status, void *)
{
    if (getpid() != state.pid)
        return;
    if (status != 0) {
        report(endedEarly());
        return;
    }
    passOnWhatWasSaid();   // a normal end
}

// A crash inside Qt while watching: one line, then the fault goes on to whoever handled it before
// (the default ends the process as a crash does, a sanitizer reports it).
void onCrash(int signal, siginfo_t *info, void *)
{
    for (std::size_t i = 0; i < CrashSignals.size(); ++i) {
        if (CrashSignals[i] != signal)
            continue;
        say(crashLines[i].constData());
        if (info->si_code > 0) {
            // a fault: it happens again on return, for the handler before (a sanitizer's) to see
            sigaction(signal, &previousActions[i], nullptr);
            return;
        }
    }
    // a signal sent by another process: sent again, it ends the process as a crash does
    std::signal(signal, SIG_DFL);
    raise(signal);
}

// The display has not answered in time.
void onSilence(int)
{
    if (takeTheReport()) {
        say(silenceLine.constData());
        endNow(1);
    }
}

void installCrashHandlers()
{
    const QString target = connectingTo();
    for (std::size_t i = 0; i < CrashSignals.size(); ++i) {
        const char *name = sigdescr_np(CrashSignals[i]);
        //: %1 names the signal, e.g. Segmentation fault; %2 says what it was connecting to, e.g. the X display ":0" (DISPLAY)
        crashLines[i] = (QStringLiteral("qor: ") + text(QT_TRANSLATE_NOOP("StartupWatch", "Qt crashed (%1) while connecting to %2"))
                                                            .arg(QString::fromLatin1(name ? name : "?"), target)
                               + QLatin1Char('\n')).toLocal8Bit();
        struct sigaction action{};
        action.sa_sigaction = onCrash;
        action.sa_flags = SA_SIGINFO;
        sigemptyset(&action.sa_mask);
        sigaction(CrashSignals[i], &action, &previousActions[i]);
    }
}

void restoreCrashHandlers()
{
    for (std::size_t i = 0; i < CrashSignals.size(); ++i)
        sigaction(CrashSignals[i], &previousActions[i], nullptr);
}

// Only for an X display: Qt's other platforms fail or answer without waiting on a server.
void setAlarm()
{
    if (!connectsToX())
        return;
    //: %1 is the display's name in quotes and where it came from, e.g. ":0" (DISPLAY); %2 a number of seconds
    silenceLine = (QStringLiteral("qor: ") + text(QT_TRANSLATE_NOOP("StartupWatch", "the X display %1 did not answer within %2 seconds"))
                                                 .arg(askedXDisplay()).arg(AnswerSeconds)
                   + QLatin1Char('\n')).toLocal8Bit();
    struct sigaction action{};
    action.sa_handler = onSilence;
    sigemptyset(&action.sa_mask);
    alarmSet = sigaction(SIGALRM, &action, &previousAlarm) == 0;
    if (alarmSet)
        alarm(AnswerSeconds);
}

}  // namespace

void installExitHooks()
{
    static const bool exitHookInstalled = on_exit(onExit, nullptr) == 0;
    Q_UNUSED(exitHookInstalled);
    installCrashHandlers();
    setAlarm();
}

void removeExitHooks()
{
    restoreCrashHandlers();
    if (std::exchange(alarmSet, false)) {
        alarm(0);
        sigaction(SIGALRM, &previousAlarm, nullptr);
    }
}

void setExitLine(const QString &line)
{
    const std::lock_guard lock(exitLinesLock);
    if (exitLinesMade == exitLines.size())
        return;   // the last one made stays
    QByteArray &made = exitLines[exitLinesMade++];
    made = (line + QLatin1Char('\n')).toLocal8Bit();
    exitLine.store(made.constData());
}

}  // namespace startup

// Qt's Wayland client ends the process with _exit() from its event thread when the connection
// fails (also when WAYLAND_DISPLAY names a socket that is not a compositor's), saying nothing.
// The program's own _exit (exported by the program alone, see app/CMakeLists.txt) lets it say
// why first: a line made in advance, written while nothing else is done.
extern "C" [[noreturn]] void _exit(int status)
{
    if (startup::takeTheReport())
        startup::say(startup::exitLine.load());
    else
        while (startup::state.reporting.load())   // another thread is printing the line
            sched_yield();
    startup::endNow(status);
}
