#include "app/private/startup.h"

#include "app/private/startupstate.h"

#include <QDebug>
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
    const std::lock_guard lock(state.heldLock);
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

void restoreStderr()
{
    const int saved = state.savedStderr.exchange(-1);
    if (saved < 0)
        return;
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
}

// Everything said while watching, for QOR_DEBUG=1.
void printAllSaid(const QString &held, const QString &fatal)
{
    std::fputs(held.toLocal8Bit().constData(), stderr);
    {
        const std::lock_guard lock(state.messagesLock);
        for (const QString &m : std::as_const(state.messages))
            std::fprintf(stderr, "%s\n", m.toLocal8Bit().constData());
    }
    if (!fatal.isEmpty())
        std::fprintf(stderr, "%s\n", fatal.toLocal8Bit().constData());
}

}  // namespace

// Prints the line for a start-up that failed and stops watching, unless it has stopped already;
// the caller ends the process.
// Marks a report in progress for _exit() on another thread, which must not end the process
// before the line is out.
namespace {
struct Reporting {
    Reporting() { state.reporting = true; }
    ~Reporting() { state.reporting = false; }
};
}  // namespace

void report(const QString &line, const QString &fatal)
{
    const std::lock_guard lock(state.reportLock);
    const Reporting reporting;
    if (!state.watching.exchange(false))
        return;
    removeExitHooks();
    const QString held = heldOutput();
    restoreStderr();
    const QString out = startupLine(line, held, fatal);
    std::fprintf(stderr, "%s\n", out.toLocal8Bit().constData());
    if (qEnvironmentVariableIntValue("QOR_DEBUG"))
        printAllSaid(held, fatal);
    std::fflush(stderr);
}

[[noreturn]] void fail(const QString &line, const QString &fatal)
{
    report(line, fatal);
    std::_Exit(1);
}

void passOnWhatWasSaid()
{
    const std::lock_guard lock(state.reportLock);
    const Reporting reporting;
    if (state.watching.exchange(false)) {
        const QString held = heldOutput();
        restoreStderr();
        std::fputs(held.toLocal8Bit().constData(), stderr);
    }
}

namespace {

void collect(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg)
        fail(cause(text), text);
    const QString category = context.category && qstrcmp(context.category, "default") != 0
                                 ? QString::fromLatin1(context.category) + QStringLiteral(": ")
                                 : QString();
    {
        const std::lock_guard lock(state.messagesLock);
        state.messages << category + text;
    }
    // Qt's Wayland thread may end the process with _exit() right after saying why: the line is
    // made again, one thread at a time, so the last one made knows all that was said.
    static std::mutex making;
    const std::lock_guard lock(making);
    if (state.watching)
        setExitLine(startupLine(endedEarly(), heldOutput(), {}));
}

}  // namespace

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
    loadTexts();
    {
        const std::lock_guard lock(state.messagesLock);
        state.messages.clear();
    }
    state.previous = qInstallMessageHandler(collect);
    std::fflush(stderr);
    state.held = std::tmpfile();
    if (state.held) {
        const int saved = dup(STDERR_FILENO);
        if (saved >= 0)
            dup2(fileno(state.held), STDERR_FILENO);
        state.savedStderr = saved;
    }
    state.pid = getpid();
    setExitLine(QStringLiteral("qor: ") + endedEarly());
    installExitHooks();
    {
        const std::lock_guard lock(state.reportLock);
        state.watching = true;
    }
    checkScaleFactor();
}

StartupWatch::~StartupWatch()
{
    const std::lock_guard lock(state.reportLock);
    state.watching = false;
    removeExitHooks();
    const QString held = heldOutput();
    restoreStderr();
    {
        const std::lock_guard heldLock(state.heldLock);
        if (state.held)
            std::fclose(state.held);
        state.held = nullptr;
    }
    qInstallMessageHandler(state.previous);
    std::fputs(held.toLocal8Bit().constData(), stderr);
    QStringList messages;
    {
        const std::lock_guard lock(state.messagesLock);
        messages.swap(state.messages);
    }
    for (const QString &m : std::as_const(messages))
        qWarning().noquote() << m;
}
