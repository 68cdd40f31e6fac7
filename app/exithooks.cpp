#include "app/private/startupstate.h"

#include "app/private/startup.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <sched.h>
#include <unistd.h>
#include <utility>

namespace startup {

namespace {

// How long an X display may take to answer: one that accepts the connection and then says
// nothing would hold the start-up for ever.
constexpr unsigned AnswerSeconds = 10;

// A line made in advance for where nothing may be formatted (a signal handler, exit(), _exit()):
// a plain array, so it outlives every static that exit() destroys. A longer line is cut.
struct PreparedLine {
    char bytes[4096];
    std::size_t size;

    void set(const QString &line)
    {
        const QByteArray made = line.toLocal8Bit();
        std::size_t n = std::min(std::size_t(made.size()), sizeof bytes - 1);
        while (n > 0 && n < std::size_t(made.size()) && (uchar(made[qsizetype(n)]) & 0xc0) == 0x80)
            --n;   // not inside a UTF-8 character
        std::memcpy(bytes, made.constData(), n);
        bytes[n] = '\n';
        size = n + 1;
    }
};

std::array<PreparedLine, CrashSignals.size()> crashLines;
std::array<struct sigaction, CrashSignals.size()> previousActions{};
PreparedLine silenceLine;
struct sigaction previousAlarm{};
bool alarmSet = false;
bool exitHookSet = false;
// Two, so that one is made while _exit() on another thread may write the other.
std::array<PreparedLine, 2> exitLines;
std::atomic<int> exitLineReady{0};

void say(const char *bytes, std::size_t size)
{
    while (size > 0) {
        const ssize_t n = write(STDERR_FILENO, bytes, size);
        if (n <= 0)
            return;   // nowhere left to say it
        bytes += n;
        size -= std::size_t(n);
    }
}

void say(const PreparedLine &line)
{
    say(line.bytes, line.size);
}

// The watch taken by a way out that formats nothing: the line, then with QOR_DEBUG=1 all said.
void sayInstead(const PreparedLine &line)
{
    restoreStderr();
    say(line);
    if (state.debug)
        passOnWhatWasHeld();
}

// exit() called while watching (Qt's X11 connection breaking, Xlib's fatal I/O error).
void onExit(int status, void *)
{
    if (!takeTheWatch())
        return;
    removeExitHooks();
    if (status != 0) {
        sayInstead(exitLines[std::size_t(exitLineReady.load())]);
    } else {   // a normal end
        restoreStderr();
        passOnWhatWasHeld();
    }
    state.owner = Over;   // a Qt thread's _exit() now ends the process at once
}

// A crash inside Qt while watching: one line, then the fault goes on to whoever handled it before
// (the default ends the process as a crash does, a sanitizer reports it).
void onCrash(int signal, siginfo_t *info, void *)
{
    std::size_t i = 0;
    while (CrashSignals[i] != signal)
        ++i;
    if (takeTheWatch())
        sayInstead(crashLines[i]);
    if (info->si_code > 0) {
        // a fault: it happens again on return, for the handler before (a sanitizer's) to see
        sigaction(signal, &previousActions[i], nullptr);
        return;
    }
    // a signal sent by another process: sent again, it ends the process as a crash does
    std::signal(signal, SIG_DFL);
    raise(signal);
}

// The display has not answered in time.
void onSilence(int)
{
    if (takeTheWatch()) {
        sayInstead(silenceLine);
        std::_Exit(1);
    }
}

void installCrashHandlers()
{
    const QString target = connectingTo();
    for (std::size_t i = 0; i < CrashSignals.size(); ++i) {
        const char *name = sigdescr_np(CrashSignals[i]);
        //: %1 names the signal, e.g. Segmentation fault; %2 says what it was connecting to, e.g. the X display ":0" (DISPLAY)
        crashLines[i].set(QStringLiteral("qor: ") + text(QT_TRANSLATE_NOOP("StartupWatch", "Qt crashed (%1) while connecting to %2"))
                                                        .arg(QString::fromLatin1(name ? name : "?"), target));
        struct sigaction action{};
        action.sa_sigaction = onCrash;
        action.sa_flags = SA_SIGINFO;
        sigemptyset(&action.sa_mask);
        sigaction(CrashSignals[i], &action, &previousActions[i]);
    }
}

// Only for an X display: Qt's other platforms fail or answer without waiting on a server.
void setAlarm()
{
    if (!connectsToX())
        return;
    //: %1 is the display's name in quotes and where it came from, e.g. ":0" (DISPLAY); %2 a number of seconds
    silenceLine.set(QStringLiteral("qor: ") + text(QT_TRANSLATE_NOOP("StartupWatch", "the X display %1 did not answer within %2 seconds"))
                                                  .arg(askedXDisplay()).arg(AnswerSeconds));
    struct sigaction action{};
    action.sa_handler = onSilence;
    sigemptyset(&action.sa_mask);
    alarmSet = sigaction(SIGALRM, &action, &previousAlarm) == 0;
    if (alarmSet)
        alarm(AnswerSeconds);
}

}  // namespace

bool takeTheWatch()
{
    // The process first: a child forked while the watch was taken must never wait for it.
    if (getpid() != state.pid.load())
        return false;
    pid_t expected = Watching;
    return state.owner.compare_exchange_strong(expected, gettid());
}

void waitForTheOwner()
{
    if (getpid() != state.pid.load())
        return;
    const pid_t self = gettid();
    for (pid_t owner = state.owner.load(); owner > 0 && owner != self; owner = state.owner.load())
        sched_yield();
}

void restoreStderr()
{
    const int saved = state.savedStderr.exchange(-1);
    if (saved < 0)
        return;
    dup2(saved, STDERR_FILENO);
    close(saved);
}

void passOnWhatWasHeld()
{
    if (!state.held)
        return;
    // pread and write alone: also from a signal handler, or inside exit()
    char buffer[4096];
    off_t offset = 0;
    for (ssize_t n; (n = pread(fileno(state.held), buffer, sizeof buffer, offset)) > 0; offset += n)
        say(buffer, std::size_t(n));
}

void installExitHooks()
{
    if (!exitHookSet)
        exitHookSet = on_exit(onExit, nullptr) == 0;
    installCrashHandlers();
    setAlarm();
}

void removeExitHooks()
{
    for (std::size_t i = 0; i < CrashSignals.size(); ++i)
        sigaction(CrashSignals[i], &previousActions[i], nullptr);
    if (std::exchange(alarmSet, false)) {
        alarm(0);
        sigaction(SIGALRM, &previousAlarm, nullptr);
    }
}

void setExitLine(const QString &line)
{
    // Only the thread that takes the watch reads one, and it reads the one ready then: the
    // other is made only by a thread that found the watch still watching, with `said` held.
    const int next = 1 - exitLineReady.load();
    exitLines[std::size_t(next)].set(line);
    exitLineReady = next;
}

void beforeOwnExit()
{
    if (takeTheWatch())
        sayInstead(exitLines[std::size_t(exitLineReady.load())]);
    else   // another thread is saying the line or passing on what was held
        waitForTheOwner();
}

}  // namespace startup
