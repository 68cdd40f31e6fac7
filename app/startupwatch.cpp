#include "app/private/startup.h"

#include "app/private/quietlocale.h"
#include "app/private/startupstate.h"

#include <QStringDecoder>

#include <cstdlib>
#include <mutex>
#include <string>
#include <utility>
#include <unistd.h>

namespace startup {

State state;

QString heldOutput()
{
    // Read by offset: the file's position is shared with stderr, which goes on writing to it.
    QString text;
    if (!state.held)
        return text;
    std::fflush(stderr);
    QStringDecoder decoder(QStringDecoder::System);   // keeps a character split between chunks
    char buffer[4096];
    off_t offset = 0;
    ssize_t n;
    while ((n = pread(fileno(state.held), buffer, sizeof buffer, offset)) > 0) {
        text += decoder(QByteArrayView(buffer, n));
        offset += n;
    }
    return text;
}

namespace {

void writeAll(const QByteArray &bytes)
{
    for (qsizetype at = 0; at < bytes.size();) {
        const ssize_t n = write(STDERR_FILENO, bytes.constData() + at, std::size_t(bytes.size() - at));
        if (n <= 0)
            return;
        at += n;
    }
}

// Says the line for a failed start if this call ends the watch; false if another did.
bool reportFailure(const QString &line, const QString &fatal)
{
    if (!takeTheWatch())
        return false;
    removeExitHooks();
    QByteArray out;
    {
        const std::lock_guard lock(state.said);
        out = (startupLine(line, heldOutput(), fatal) + QLatin1Char('\n')).toLocal8Bit();
    }
    restoreStderr();
    writeAll(out);
    if (state.debug) {
        passOnWhatWasHeld();
        // a fatal message is Qt's too, though never written to stderr
        if (!fatal.isEmpty())
            writeAll((fatal + QLatin1Char('\n')).toLocal8Bit());
    }
    return true;
}

void collect(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (heldBackForGood(type, context, text))
        return;
    if (type == QtFatalMsg) {
        if (reportFailure(cause(text), text))
            std::_Exit(1);
        // The watch has ended: Qt's own handler says it, once what was held is out, and Qt
        // aborts as it would without the watch.
        waitForTheOwner();
        const std::lock_guard lock(state.said);
        state.previous(type, context, text);
        return;
    }
    const std::lock_guard lock(state.said);
    // A way out is saying why the start failed and ends the process: nothing more is said.
    const pid_t owner = state.owner.load();
    if (owner > 0 && getpid() == state.pid.load())
        return;
    // To stderr as Qt writes it, which is the held file while watching: passed on unchanged.
    state.previous(type, context, text);
    if (owner != Watching)
        return;
    const QString category = context.category && qstrcmp(context.category, "default") != 0
                                 ? QString::fromLatin1(context.category) + QStringLiteral(": ")
                                 : QString();
    state.messages << category + text;
    // Qt's Wayland thread may end the process with _exit() right after saying why: the line it
    // writes is made again now, so it knows all that was said.
    setExitLine(startupLine(endedEarly(), heldOutput(), {}));
}

}  // namespace

[[noreturn]] void fail(const QString &line, const QString &fatal)
{
    if (!reportFailure(line, fatal))
        waitForTheOwner();
    std::_Exit(1);
}

}  // namespace startup

using namespace startup;

StartupWatch::StartupWatch(int argc, char **argv)
{
    for (int i = 1; i + 1 < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "-platform" || arg == "--platform")
            state.platformArg = QString::fromLocal8Bit(argv[i + 1]).section(QLatin1Char(':'), 0, 0);
        else if (arg == "-display" || arg == "--display")
            state.displayArg = QString::fromLocal8Bit(argv[i + 1]);
    }
    state.debug = qEnvironmentVariableIntValue("QOR_DEBUG") != 0;
    loadTexts();
    state.messages.clear();
    std::fflush(stderr);
    state.held = std::tmpfile();
    if (state.held) {
        const int saved = dup(STDERR_FILENO);
        if (saved >= 0)
            dup2(fileno(state.held), STDERR_FILENO);
        state.savedStderr = saved;
    }
    if (state.debug)
        sayHeldLocaleNotice();   // held with the rest, so QOR's line still comes first
    state.pid = getpid();
    setExitLine(QStringLiteral("qor: ") + endedEarly());
    installExitHooks();
    state.owner = Watching;
    state.previous = qInstallMessageHandler(collect);
    checkScaleFactor();
}

StartupWatch::~StartupWatch()
{
    // `said` first: a Qt thread speaking meanwhile is written after what was held, not into it
    // nor dropped as if the start had failed
    const std::lock_guard lock(state.said);
    if (takeTheWatch()) {
        removeExitHooks();
        restoreStderr();
        passOnWhatWasHeld();
        if (state.held)
            std::fclose(std::exchange(state.held, nullptr));
        state.messages.clear();
        state.owner = Over;
    }
    // (else another thread is ending the process and may still read the held file)
    qInstallMessageHandler(state.previous);
}
