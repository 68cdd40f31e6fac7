// The command line: Qt's and GNU's conventions through QCommandLineParser. Help, the version, the
// table on standard output and any mistake are answered here, before any window system is
// touched; the window and the export go on with the values read.
#pragma once

#include "curve/curve.h"

#include <QSize>
#include <QString>

#include <optional>

struct CommandLine {
    enum class Mode { Window, Export };
    Mode mode = Mode::Window;
    int p0 = curve::StartP0;
    int p2 = curve::StartP2;
    QString exportFile;   // with Mode::Export; "-" is standard output
    QSize exportSize;     // empty: the chart's own size
    // Set when the command line has been answered in full (help, version, the table, or a
    // mistake): the program ends with this status.
    std::optional<int> exitStatus;
};

// Reads argv (Qt's own options such as -platform or -style are let through for QApplication).
// Prints what was asked for, or one line naming a mistake (status 2). With no arguments at all it
// returns at once: the window starts as it always does.
CommandLine readCommandLine(int argc, char **argv);
