#include "app/TApplication.h"

#include "app/private/chartexport.h"
#include "app/private/clipboardexit.h"
#include "app/private/commandline.h"
#include "app/private/outsideclose.h"
#include "app/private/quietlocale.h"
#include "app/private/standardoutput.h"
#include "app/private/startup.h"
#include "app/private/translations.h"
#include "app/qorversion.h"
#include "chart/designfont.h"
#include "form/Unit1.h"
#include "form/accessibility.h"
#include "tools/tools.h"

#include <QIcon>
#include <QImage>
#include <QMessageBox>
#include <QPixmap>
#include <QResource>
#include <QScopeGuard>
#include <QStyleFactory>

#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <utility>

TApplication::TApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
}

bool TApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &e) {
        showException(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        showException(tr("Unknown error"));
    }
    return false;
}

void TApplication::showException(const QString &message)
{
    QMessageBox::critical(QApplication::activeWindow(), QApplication::applicationDisplayName(),
                          message);
}

namespace {

// The program's icon at the sizes window managers draw it, 16 to 64 pixels: X11 is sent every
// size at start-up, so the large ones (installed for the desktop's own use) stay out of it. The
// pixels are stored as the window system takes them (see app/CMakeLists.txt), copied into
// images of their own (a resource's data need not be aligned for 32-bit pixels).
QIcon programIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48, 64}) {
        const QResource pixels(QStringLiteral(":/icons/qor-%1.argb").arg(size));
        const qsizetype rowBytes = qsizetype(size) * 4;
        if (pixels.compressionAlgorithm() != QResource::NoCompression || pixels.size() != rowBytes * size)
            continue;
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < size; ++y)
            std::memcpy(image.scanLine(y), pixels.data() + y * rowBytes, std::size_t(rowBytes));
        icon.addPixmap(QPixmap::fromImage(std::move(image)));
    }
    return icon;
}

void onBrokenPipe(int) {}

// A write to an X server that has gone away would end QOR by SIGPIPE, saying nothing. Caught,
// the write fails instead and the broken connection is said: by the start-up watch, later by
// explainBrokenConnections(). A handler rather than SIG_IGN, which programs started from here
// would inherit.
void catchBrokenPipes()
{
    struct sigaction action{};
    action.sa_handler = onBrokenPipe;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    sigaction(SIGPIPE, &action, nullptr);
}

}  // namespace

void prepareApplication()
{
    // QApplication set the C library's locale from the environment; no number the program
    // prints may depend on it (the chart writes its own, see localenumbers.h).
    std::setlocale(LC_NUMERIC, "C");
    installTranslations();
    QApplication::setApplicationName(QStringLiteral("qor"));
    QApplication::setApplicationVersion(QStringLiteral(QOR_VERSION));
    QApplication::setApplicationDisplayName(QStringLiteral("QOR"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    installFontSubstitutes();
    installAccessibility();
    // The icon on the window and the taskbar; desktops that take it from the desktop entry
    // (Wayland) find that entry by this name.
    QApplication::setWindowIcon(programIcon());
    QGuiApplication::setDesktopFileName(QStringLiteral("qor"));
}

bool noDisplayAvailable()
{
    return qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
           && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

int RunQor(int &argc, char **argv, const std::function<void(TForm1 &)> &beforeLoop)
{
    keepStandardStreamsOpen();
    settleLocaleQuietly();
    // with QOR_DEBUG=1, Qt's notice of the switch comes after all QOR says (the window's start
    // takes it earlier, with the rest Qt says)
    const auto localeNoticeLast = qScopeGuard(sayHeldLocaleNotice);
    CommandLine command;
    if (argc > 1) {
        // An application of the core alone reads the arguments and answers them in the user's
        // language without any window system; QApplication comes later, when there is a window
        // or a chart to paint.
        int coreArgc = argc;
        const QCoreApplication core(coreArgc, argv);
        installTranslations();
        command = readCommandLine(argc, argv);
        if (command.mode != CommandLine::Mode::Window && command.mode != CommandLine::Mode::Export)
            return answerCommandLine(command);
    }
    if (command.mode == CommandLine::Mode::Export)
        return exportChart(argc, argv, command);

    // -display or -platform on the command line name a window system too
    bool named = false;
    for (int i = 1; i < argc; ++i)
        named = named || std::strcmp(argv[i], "-display") == 0 || std::strcmp(argv[i], "-platform") == 0
                || std::strcmp(argv[i], "--display") == 0 || std::strcmp(argv[i], "--platform") == 0;
    if (!named && noDisplayAvailable()) {
        printNoDisplay();
        return 1;
    }
    catchBrokenPipes();
    auto watch = std::make_unique<StartupWatch>(argc, argv);
    TApplication app(argc, argv);
    watch->checkScreens();
    watch.reset();
    explainBrokenConnections();
    prepareApplication();

    TForm1 form({command.p0, command.p2});
    installTools(form);
    Unit1::Form1 = &form;
    if (beforeLoop)
        beforeLoop(form);
    form.show();
    quitWhenDestroyedOutside(form);
    boundClipboardHandOver();
    return app.exec();
}
