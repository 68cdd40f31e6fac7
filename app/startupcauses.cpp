#include "app/private/startupstate.h"

#include "app/private/startup.h"
#include "app/private/translations.h"
#include "io/oneline.h"

#include <QRegularExpression>

#include <cstdio>
#include <utility>

namespace startup {

namespace {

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
// simply the first line. With `said` held.
QString firstExplanation(const QString &held)
{
    const QStringList texts{state.messages.join(QLatin1Char('\n')), held};
    QStringList lines;
    for (const QString &text : std::as_const(texts))
        for (const QString &line : withValuesEscaped(text).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            if (!line.trimmed().isEmpty() && !line.startsWith(QLatin1String("QStandardPaths:")))
                lines << line.trimmed();
    const QRegularExpression error(QStringLiteral("\\b(error|fail|failed|could not|cannot|can't|unable|broke)\\b"),
                                   QRegularExpression::CaseInsensitiveOption);
    for (const QString &line : std::as_const(lines))
        if (line.contains(error))
            return line;
    return lines.value(0);
}

}  // namespace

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
        const std::lock_guard lock(state.said);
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

QString endedEarly()
{
    //: %1 says what it was connecting to, e.g. the X display ":0" (DISPLAY)
    return text(QT_TRANSLATE_NOOP("StartupWatch", "start-up ended early while connecting to %1")).arg(connectingTo());
}

bool connectsToX()
{
    return platformTried() == QLatin1String("xcb");
}

QString startupLine(const QString &line, const QString &held, const QString &fatal)
{
    QString out = QStringLiteral("qor: ") + line;
    const QString why = firstExplanation(held);
    const QString fatalLine = withValuesEscaped(fatal).section(QLatin1Char('\n'), 0, 0).trimmed();
    if (!why.isEmpty() && why != fatalLine)
        out += QStringLiteral("; Qt: ") + why;
    else if (!fatalLine.isEmpty())
        out += QStringLiteral("; Qt: ") + fatalLine;
    return out;
}

}  // namespace startup

using namespace startup;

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
