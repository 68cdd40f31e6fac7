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

// An export says one line when it fails, its own. Qt's warnings (without a session there is no
// XDG_RUNTIME_DIR, which it warns about each time; short of memory, a painter on an image that
// could not be made warns for every stroke) come only with QOR_DEBUG=1.
void onlyWhenDebugging(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    static const bool debugging = qEnvironmentVariableIntValue("QOR_DEBUG") != 0;
    if (type == QtFatalMsg || debugging)
        passOn(type, context, message);
}

}  // namespace

int exportChart(int argc, char **argv, const CommandLine &command)
{
    passOn = qInstallMessageHandler(onlyWhenDebugging);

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
