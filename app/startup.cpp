#include "app/private/startup.h"

#include "app/private/translations.h"
#include "tools/oneline.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QRegularExpression>
#include <QScreen>
#include <QStringList>
#include <QTranslator>

#include <array>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// The styles draw through pixmaps that X servers of fewer colours can't hold.
constexpr int MinimumDepth = 16;
// The smallest window that still shows the buttons and a curve one can read; and the smallest
// scale whose text can still be read.
constexpr int MinimumWindowWidth = 320, MinimumWindowHeight = 200;
constexpr double MinimumScale = 0.25;

constexpr std::array CrashSignals{SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

struct State {
    QString platformArg, displayArg;   // -platform and -display on the command line
    // Qt's threads may end the process while the main thread reports: one reports, the other
    // waits for it to finish.
    std::mutex reportLock;
    bool watching = false;
    pid_t pid = 0;                     // a child forked meanwhile is not the one watched
    std::mutex messagesLock;           // Qt's threads may speak at once
    QStringList messages;              // Qt's, as they came
    int savedStderr = -1;              // the real stderr while ours goes to `held`
    std::FILE *held = nullptr;
    QtMessageHandler previous = nullptr;
    std::unique_ptr<QTranslator> texts;   // before the application exists, its catalogue
    std::array<QByteArray, CrashSignals.size()> crashLines;   // written as they are in a crash
    std::array<struct sigaction, CrashSignals.size()> previousActions{};
} state;

// Texts are looked up here rather than through QCoreApplication, which has no translators yet.
QString text(const char *source)
{
    const QString translated = state.texts ? state.texts->translate("StartupWatch", source) : QString();
    return translated.isEmpty() ? QString::fromUtf8(source) : translated;
}

void loadTexts()
{
    if (state.texts)
        return;
    state.texts = std::make_unique<QTranslator>();
    if (!loadProgramTexts(*state.texts))
        state.texts.reset();
}

QString heldOutput()
{
    QString text;
    if (!state.held)
        return text;
    std::fflush(stderr);
    std::rewind(state.held);
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, state.held)) > 0)
        text += QString::fromLocal8Bit(buffer, qsizetype(n));
    return text;
}

void restoreStderr()
{
    if (state.savedStderr < 0)
        return;
    std::fflush(stderr);
    dup2(state.savedStderr, STDERR_FILENO);
    close(state.savedStderr);
    state.savedStderr = -1;
}

// The platform Qt tried: named in its message, else asked for, else its default here.
QString platformTried(const QString &fatal = {})
{
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("platform plugin \"([^\"]*)\"")).match(fatal);
    if (m.hasMatch())
        return m.captured(1);
    if (!state.platformArg.isEmpty())
        return state.platformArg;
    const QString env = qEnvironmentVariable("QT_QPA_PLATFORM").section(QLatin1Char(';'), 0, 0);
    return env.isEmpty() ? QStringLiteral("xcb") : env.section(QLatin1Char(':'), 0, 0);
}

QString xDisplay()
{
    if (!state.displayArg.isEmpty())
        //: %1 is the X display's name in quotes, given on the command line after -display
        return text(QT_TRANSLATE_NOOP("StartupWatch", "%1 (from -display)")).arg(quoted(state.displayArg));
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return {};
    return quoted(qEnvironmentVariable("DISPLAY")) + QStringLiteral(" (DISPLAY)");
}

QString waylandDisplay()
{
    if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        //: %1 is the name Qt uses when WAYLAND_DISPLAY is not set, in quotes
        return text(QT_TRANSLATE_NOOP("StartupWatch", "%1 (WAYLAND_DISPLAY not set)")).arg(quoted(QStringLiteral("wayland-0")));
    return quoted(qEnvironmentVariable("WAYLAND_DISPLAY")) + QStringLiteral(" (WAYLAND_DISPLAY)");
}

// What the program was connecting to: the X display ":0" (DISPLAY), the Wayland compositor ...
QString connectingTo()
{
    const QString platform = platformTried();
    if (platform == QLatin1String("xcb") && !xDisplay().isEmpty())
        //: %1 is the display's name in quotes and where it came from, e.g. ":0" (DISPLAY)
        return text(QT_TRANSLATE_NOOP("StartupWatch", "the X display %1")).arg(xDisplay());
    if (platform == QLatin1String("wayland"))
        //: %1 is the compositor's name in quotes and where it came from, e.g. "wayland-0" (WAYLAND_DISPLAY)
        return text(QT_TRANSLATE_NOOP("StartupWatch", "the Wayland compositor %1")).arg(waylandDisplay());
    //: %1 is the name of a Qt platform plugin in quotes, e.g. "eglfs"
    return text(QT_TRANSLATE_NOOP("StartupWatch", "the Qt platform %1")).arg(quoted(platform));
}

QString cause(const QString &fatal)
{
    const QString platform = platformTried(fatal);
    bool noPlugin;
    {
        const std::lock_guard lock(state.messagesLock);
        noPlugin = state.messages.join(QLatin1Char('\n')).contains(QLatin1String("Could not find the Qt platform plugin"));
    }
    if (noPlugin) {
        const QString available = fatal.section(QStringLiteral("Available platform plugins are: "), 1).trimmed();
        //: %1 is the name of the Qt platform plugin asked for, in quotes
        QString line = text(QT_TRANSLATE_NOOP("StartupWatch", "there is no Qt platform plugin %1")).arg(quoted(platform));
        if (!available.isEmpty())
            //: %1 lists the names of the platform plugins there are
            line += text(QT_TRANSLATE_NOOP("StartupWatch", " (available: %1)"))
                        .arg(available.endsWith(QLatin1Char('.')) ? available.chopped(1) : available);
        return line;
    }
    if (platform == QLatin1String("xcb")) {
        const QString display = xDisplay();
        return display.isEmpty() ? text(QT_TRANSLATE_NOOP("StartupWatch", "cannot open an X display: DISPLAY is not set (platform xcb)"))
                                   //: %1 is the display's name in quotes and where it came from, e.g. ":0" (DISPLAY)
                                 : text(QT_TRANSLATE_NOOP("StartupWatch", "cannot open the X display %1")).arg(display);
    }
    if (platform == QLatin1String("wayland"))
        //: %1 is the compositor's name in quotes and where it came from, e.g. "wayland-0" (WAYLAND_DISPLAY)
        return text(QT_TRANSLATE_NOOP("StartupWatch", "cannot connect to the Wayland compositor %1")).arg(waylandDisplay());
    //: %1 is the name of a Qt platform plugin in quotes, e.g. "eglfs"
    return text(QT_TRANSLATE_NOOP("StartupWatch", "the Qt platform %1 could not start")).arg(quoted(platform));
}

// Qt quotes the display as it was given: a newline in it would split the line.
QString withValuesEscaped(QString said)
{
    for (const QString &value : {state.displayArg, qEnvironmentVariable("DISPLAY"), qEnvironmentVariable("WAYLAND_DISPLAY")})
        if (value.contains(QRegularExpression(QStringLiteral("[\\x00-\\x1f\\x7f]"))))
            said.replace(value, escaped(value));
    return said;
}

// The first thing said that explains the failure: the first line that reports an error in Qt's
// warnings or a library's own output (a plugin's chatter about what it opened comes first), else
// simply the first line.
QString firstExplanation(const QString &held)
{
    QStringList texts;
    {
        const std::lock_guard lock(state.messagesLock);
        texts << state.messages.join(QLatin1Char('\n'));
    }
    texts << held;
    QStringList lines;
    for (const QString &text : std::as_const(texts))
        for (const QString &line : withValuesEscaped(text).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            if (!line.trimmed().isEmpty() && !line.startsWith(QLatin1String("QStandardPaths:")))
                lines << line.trimmed();
    static const QRegularExpression error(QStringLiteral("\\b(error|fail|failed|could not|cannot|can't|unable|broke)\\b"),
                                          QRegularExpression::CaseInsensitiveOption);
    for (const QString &line : std::as_const(lines))
        if (line.contains(error))
            return line;
    return lines.value(0);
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

void restoreCrashHandlers()
{
    for (std::size_t i = 0; i < CrashSignals.size(); ++i)
        sigaction(CrashSignals[i], &state.previousActions[i], nullptr);
}

// Prints the line for a start-up that failed and stops watching, unless it has stopped already;
// the caller ends the process.
void report(const QString &line, const QString &fatal = {})
{
    const std::lock_guard lock(state.reportLock);
    if (!std::exchange(state.watching, false))
        return;
    restoreCrashHandlers();
    const QString held = heldOutput();
    restoreStderr();
    QString out = QStringLiteral("qor: ") + line;
    const QString why = firstExplanation(held);
    const QString fatalLine = withValuesEscaped(fatal).section(QLatin1Char('\n'), 0, 0).trimmed();
    if (!why.isEmpty() && why != fatalLine)
        out += QStringLiteral("; Qt: ") + why;
    else if (!fatalLine.isEmpty())
        out += QStringLiteral("; Qt: ") + fatalLine;
    std::fprintf(stderr, "%s\n", out.toLocal8Bit().constData());
    if (qEnvironmentVariableIntValue("QOR_DEBUG"))
        printAllSaid(held, fatal);
    std::fflush(stderr);
}

[[noreturn]] void fail(const QString &line, const QString &fatal = {})
{
    report(line, fatal);
    std::_Exit(1);
}

QString endedEarly()
{
    //: %1 says what it was connecting to, e.g. the X display ":0" (DISPLAY)
    return text(QT_TRANSLATE_NOOP("StartupWatch", "start-up ended early while connecting to %1")).arg(connectingTo());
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
    const std::lock_guard lock(state.reportLock);
    if (std::exchange(state.watching, false)) {   // a normal end: pass on what was said
        const QString held = heldOutput();
        restoreStderr();
        std::fputs(held.toLocal8Bit().constData(), stderr);
    }
}

void collect(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg)
        fail(cause(text), text);
    const QString category = context.category && qstrcmp(context.category, "default") != 0
                                 ? QString::fromLatin1(context.category) + QStringLiteral(": ")
                                 : QString();
    const std::lock_guard lock(state.messagesLock);
    state.messages << category + text;
}

// A crash inside Qt while watching: one line, then the fault goes on to whoever handled it before
// (the default ends the process as a crash does, a sanitizer reports it).
void onCrash(int signal, siginfo_t *info, void *)
{
    for (std::size_t i = 0; i < CrashSignals.size(); ++i) {
        if (CrashSignals[i] != signal)
            continue;
        const QByteArray &line = state.crashLines[i];
        const int fd = state.savedStderr >= 0 ? state.savedStderr : STDERR_FILENO;
        if (write(fd, line.constData(), std::size_t(line.size())) < 0) {
            // nowhere left to say it
        }
        if (info->si_code > 0) {
            // a fault: it happens again on return, for the handler before (a sanitizer's) to see
            sigaction(signal, &state.previousActions[i], nullptr);
            return;
        }
    }
    // a signal sent by another process: sent again, it ends the process as a crash does
    std::signal(signal, SIG_DFL);
    raise(signal);
}

void installCrashHandlers()
{
    const QString target = connectingTo();
    for (std::size_t i = 0; i < CrashSignals.size(); ++i) {
        const char *name = sigdescr_np(CrashSignals[i]);
        //: %1 names the signal, e.g. Segmentation fault; %2 says what it was connecting to, e.g. the X display ":0" (DISPLAY)
        state.crashLines[i] = (QStringLiteral("qor: ") + text(QT_TRANSLATE_NOOP("StartupWatch", "Qt crashed (%1) while connecting to %2"))
                                                            .arg(QString::fromLatin1(name ? name : "?"), target)
                               + QLatin1Char('\n')).toLocal8Bit();
        struct sigaction action{};
        action.sa_sigaction = onCrash;
        action.sa_flags = SA_SIGINFO;
        sigemptyset(&action.sa_mask);
        sigaction(CrashSignals[i], &action, &state.previousActions[i]);
    }
}

// Settings asked for in the environment that set the scale, as they were written.
QString scaleSettings()
{
    QStringList set;
    for (const char *name : {"QT_SCALE_FACTOR", "QT_FONT_DPI", "QT_SCREEN_SCALE_FACTORS", "QT_SCALE_FACTOR_ROUNDING_POLICY"})
        if (qEnvironmentVariableIsSet(name))
            set << QString::fromLatin1(name) + QLatin1Char('=') + quoted(qEnvironmentVariable(name));
    return set.join(QStringLiteral(", "));
}

// Qt takes QT_SCALE_FACTOR as any number, 0, nan and inf included, and then shows no window.
void checkScaleFactor()
{
    bool isNumber = false;
    const double factor = qgetenv("QT_SCALE_FACTOR").toDouble(&isNumber);
    if (isNumber && !(std::isfinite(factor) && factor >= MinimumScale))
        //: %1 is the value of QT_SCALE_FACTOR in quotes; %2 is the smallest scale allowed
        fail(text(QT_TRANSLATE_NOOP("StartupWatch", "QT_SCALE_FACTOR=%1 cannot make a usable window: the scale must be a number of at least %2"))
                 .arg(quoted(qEnvironmentVariable("QT_SCALE_FACTOR")), QLocale::system().toString(MinimumScale)));
}

}  // namespace

// Qt's Wayland client ends the process with _exit() from its event thread when the connection
// fails (also when WAYLAND_DISPLAY names a socket that is not a compositor's), saying nothing.
// The program's own _exit (exported by the program alone, see app/CMakeLists.txt) lets it say why first.
namespace {
using ExitFunction = void (*)(int);
const auto realExit = reinterpret_cast<ExitFunction>(dlsym(RTLD_NEXT, "_exit"));
}  // namespace

extern "C" [[noreturn]] void _exit(int status)
{
    if (getpid() == state.pid)
        report(endedEarly());
    if (realExit)
        realExit(status);
    syscall(SYS_exit_group, status);
    __builtin_unreachable();
}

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
        state.savedStderr = dup(STDERR_FILENO);
        if (state.savedStderr >= 0)
            dup2(fileno(state.held), STDERR_FILENO);
    }
    state.pid = getpid();
    static const bool exitHookInstalled = on_exit(onExit, nullptr) == 0;
    Q_UNUSED(exitHookInstalled);
    installCrashHandlers();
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
    restoreCrashHandlers();
    const QString held = heldOutput();
    restoreStderr();
    if (state.held)
        std::fclose(state.held);
    state.held = nullptr;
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

void StartupWatch::checkScreens()
{
    const QString platform = QGuiApplication::platformName();
    const QScreen *screen = QGuiApplication::primaryScreen();
    // (Qt's Wayland client stands in a screen of no size when the compositor offers none; a scale
    // too large shrinks a real one to nothing, see below.)
    if (!screen || QGuiApplication::screens().isEmpty() || (screen->geometry().isEmpty() && screen->devicePixelRatio() <= 1))
        //: %1 is the name of a Qt platform plugin in quotes
        fail(text(QT_TRANSLATE_NOOP("StartupWatch", "the Qt platform %1 has no screen to show the window on")).arg(quoted(platform)));
    if (platform != QLatin1String("offscreen") && screen->depth() < MinimumDepth)
        //: %1 and %2 are numbers of bits per pixel; %3 is the name of a Qt platform plugin in quotes
        fail(text(QT_TRANSLATE_NOOP("StartupWatch", "the display's colour depth of %1 bits is not supported (QOR needs %2 or more; platform %3)"))
                 .arg(screen->depth()).arg(MinimumDepth).arg(quoted(platform)));

    // A scale (QT_SCALE_FACTOR, QT_FONT_DPI or the display's own) so large that the screen can't
    // hold a usable window makes Qt try a window of millions of pixels a side.
    // Text is drawn at the screen's logical DPI (QT_FONT_DPI) times that scale.
    const double pixelScale = screen->devicePixelRatio();
    const double textScale = pixelScale * screen->logicalDotsPerInch() / 96;
    const QSize room = screen->geometry().size();   // in pixels of the window, at that scale
    const double scale = std::min(pixelScale, textScale);
    if (room.width() < MinimumWindowWidth || room.height() < MinimumWindowHeight || !(scale >= MinimumScale)) {
        const QString settings = scaleSettings();
        QLocale locale = QLocale::system();
        locale.setNumberOptions(QLocale::OmitGroupSeparator);
        //: %1 is the scale (screen pixels per window pixel); %2 says where it came from (settings, or the display); %3×%4 is the screen's size at that scale; %5×%6 the least a window needs; %7 the smallest scale
        fail(text(QT_TRANSLATE_NOOP("StartupWatch", "a scale of %1 (%2) cannot make a usable window: the screen holds %3×%4 pixels "
                                                    "at that scale, a window needs %5×%6, and the scale at least %7"))
                 .arg(locale.toString(scale >= MinimumScale ? pixelScale : scale, 'g', 4),
                      settings.isEmpty() ? text(QT_TRANSLATE_NOOP("StartupWatch", "the display's own")) : settings)
                 .arg(room.width()).arg(room.height()).arg(MinimumWindowWidth).arg(MinimumWindowHeight)
                 .arg(locale.toString(MinimumScale)));
    }
}

void printNoDisplay()
{
    loadTexts();
    const QString line = QStringLiteral("qor: ")
                         + text(QT_TRANSLATE_NOOP("StartupWatch", "no display: set DISPLAY (X11) or WAYLAND_DISPLAY to show the window"));
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
}

QByteArray askedXDisplayName()
{
    return state.displayArg.isEmpty() ? qgetenv("DISPLAY") : state.displayArg.toLocal8Bit();
}

QString askedXDisplay()
{
    return xDisplay();
}
