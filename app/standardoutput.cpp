#include "app/private/standardoutput.h"

#include "app/private/commandline.h"
#include "app/qorversion.h"
#include "chart/TFastLineSeries.h"
#include "chart/curvetable.h"
#include "form/Unit1.h"
#include "io/filewrite.h"

#include <QByteArray>
#include <QString>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The curve for P0 and P2 exactly as the window's copy key puts it on the clipboard: its points
// made as the window makes them, with the window's axis titles.
QString tableText(int p0, int p2)
{
    TFastLineSeries series;
    Unit1::AddCurve(series, p0, p2);
    const auto name = [](std::string_view utf8) { return QString::fromUtf8(utf8.data(), qsizetype(utf8.size())); };
    chart::CurveTable table = chart::curveTable(series.points(), name(curve::TkoName), name(curve::TulName));
    table.name = QString::fromStdString(curve::CurveName(p0, p2));
    return chart::tabSeparated(table);
}

// One line on standard error; nothing more can be done if that fails too.
void sayLine(const QString &line)
{
    std::fputs((QStringLiteral("qor: ") + line + u'\n').toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
}

int writeOut(const QByteArray &bytes)
{
    const QString error = writeFileBytes(QStringLiteral("-"), bytes);
    if (error.isEmpty())
        return 0;
    sayLine(error);
    return 1;
}

}  // namespace

void keepStandardStreamsOpen()
{
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        // the lowest free descriptor: this one, as those below it are open
        const int opened = open("/dev/null", O_RDONLY);
        if (opened >= 0 && opened != fd) {
            dup2(opened, fd);
            close(opened);
        }
    }
}

int answerCommandLine(const CommandLine &command)
{
    switch (command.mode) {
    case CommandLine::Mode::Help:
        return writeOut(command.text.toLocal8Bit());
    case CommandLine::Mode::Version:
        return writeOut("qor " QOR_VERSION "\n");
    case CommandLine::Mode::Table:
        return writeOut(tableText(command.p0, command.p2).toUtf8());
    case CommandLine::Mode::Mistake:
        sayLine(command.text);
        return 2;
    case CommandLine::Mode::Window:
    case CommandLine::Mode::Export:
        break;
    }
    return 0;
}
