#include "app/private/chartexport.h"

#include "app/TApplication.h"
#include "app/private/commandline.h"
#include "form/Unit1.h"
#include "tools/chartfile.h"

#include <QtGlobal>

#include <cstdio>
#include <vector>

namespace {

QtMessageHandler passOn = nullptr;

// Without a session (env -i, cron, a build server) there is no XDG_RUNTIME_DIR; Qt looks there
// for sockets and settings and warns each time, though an export needs nothing from it.
void dropRuntimeDirWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message.startsWith(u"QStandardPaths: XDG_RUNTIME_DIR not set"))
        return;
    passOn(type, context, message);
}

}  // namespace

int exportChart(int argc, char **argv, const CommandLine &command)
{
    passOn = qInstallMessageHandler(dropRuntimeDirWarnings);

    // The last -platform wins over any other and over QT_QPA_PLATFORM.
    static char platformOption[] = "-platform";
    static char offscreen[] = "offscreen";
    std::vector<char *> args(argv, argv + argc);
    args.push_back(platformOption);
    args.push_back(offscreen);
    args.push_back(nullptr);
    int count = argc + 2;
    TApplication app(count, args.data());
    prepareApplication();

    TForm1 form({command.p0, command.p2});   // the designed window alone: no command is asked for
    form.ensurePolished();
    TChart &chart = *form.Chart1;
    chart.ensurePolished();
    if (command.exportSize.isValid())
        chart.resize(command.exportSize);
    const QString error = saveChart(chart, command.exportFile, *chartFileType(command.exportFile));
    if (!error.isEmpty()) {
        std::fputs(("qor: " + error + u'\n').toLocal8Bit().constData(), stderr);
        return 1;
    }
    return 0;
}
