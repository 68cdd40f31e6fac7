#include "app/private/quietlocale.h"

#include <QCoreApplication>

#include <clocale>
#include <cstdio>
#include <cstring>
#include <langinfo.h>
#include <utility>

namespace {

QtMessageHandler passedOn = nullptr;
QString heldNotice;   // with QOR_DEBUG=1, said later with all else Qt said

// Qt's words: "Detected locale "C" with character encoding "ANSI_X3.4-1968", which is not
// UTF-8.\nQt depends on a UTF-8 locale, and has switched to "C.UTF-8" instead.\n..."
bool isSwitchNotice(const QString &text)
{
    return text.startsWith(QLatin1String("Detected locale \"")) && text.contains(QLatin1String("which is not UTF-8"))
           && text.contains(QLatin1String("has switched to"));
}

void holdBackSwitchNotice(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (isSwitchNotice(text)) {
        if (qEnvironmentVariableIntValue("QOR_DEBUG"))
            heldNotice = text;
        return;
    }
    if (passedOn)
        passedOn(type, context, text);
}

bool characterSetIsUtf8()
{
    const char *set = nl_langinfo(CODESET);
    return strcasecmp(set, "UTF-8") == 0 || strcasecmp(set, "utf8") == 0;
}

}  // namespace

LocaleNoticeHeldBack::LocaleNoticeHeldBack()
{
    passedOn = qInstallMessageHandler(holdBackSwitchNotice);
}

LocaleNoticeHeldBack::~LocaleNoticeHeldBack()
{
    qInstallMessageHandler(passedOn);
    passedOn = nullptr;
}

void settleLocaleQuietly()
{
    // What Qt does first; where it gives UTF-8, Qt has nothing to switch and nothing to say.
    std::setlocale(LC_ALL, "");
    if (characterSetIsUtf8())
        return;
    // A short-lived application object makes Qt set the locale up now, under the filter; the
    // application objects made later find it done.
    const LocaleNoticeHeldBack heldBack;
    char name[] = "qor";
    int argc = 1;
    char *argv[] = {name, nullptr};
    const QCoreApplication settling(argc, argv);
}

void sayHeldLocaleNotice()
{
    if (heldNotice.isEmpty())
        return;
    std::fputs(qPrintable(std::exchange(heldNotice, QString()) + QLatin1Char('\n')), stderr);
    std::fflush(stderr);
}
