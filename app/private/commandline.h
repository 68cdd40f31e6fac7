// The command line: Qt's and GNU's conventions through QCommandLineParser. It is read here, before
// any window system is touched; what it asks for is answered by standardoutput.h (help, the
// version, the table, a mistake), the export or the window.
#pragma once

#include "curve/curve.h"

#include <QSize>
#include <QString>

struct CommandLine {
    enum class Mode { Window, Export, Table, Help, Version, Mistake };
    Mode mode = Mode::Window;
    int p0 = curve::StartP0;
    int p2 = curve::StartP2;
    QString exportFile;   // with Mode::Export; "-" is standard output
    QSize exportSize;     // empty: the chart's own size
    // Help: the text to print; Mistake: the one line naming it (without "qor: ")
    QString text;
};

// Reads argv (Qt's own options such as -platform or -style are let through for QApplication).
// With more than the program's name it needs a QCoreApplication with the translations
// installed. With no arguments at all it returns at once: the window starts as it always does.
CommandLine readCommandLine(int argc, char **argv);
