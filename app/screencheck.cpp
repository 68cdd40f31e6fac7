#include "app/private/startup.h"

#include "app/private/startupstate.h"
#include "io/oneline.h"

#include <QGuiApplication>
#include <QLocale>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace startup {

namespace {

// The styles draw through pixmaps that X servers of fewer colours can't hold.
constexpr int MinimumDepth = 16;
// The smallest window that still shows the buttons and a curve one can read; and the smallest
// scale whose text can still be read.
constexpr int MinimumWindowWidth = 320, MinimumWindowHeight = 200;
constexpr double MinimumScale = 0.25;

// Settings asked for in the environment that set the scale, as they were written.
QString scaleSettings()
{
    QStringList set;
    for (const char *name : {"QT_SCALE_FACTOR", "QT_FONT_DPI", "QT_SCREEN_SCALE_FACTORS", "QT_SCALE_FACTOR_ROUNDING_POLICY"})
        if (qEnvironmentVariableIsSet(name))
            set << QString::fromLatin1(name) + QLatin1Char('=') + quoted(qEnvironmentVariable(name));
    return set.join(QStringLiteral(", "));
}

}  // namespace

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

}  // namespace startup

using namespace startup;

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
