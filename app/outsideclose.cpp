#include "app/private/outsideclose.h"

#include "app/private/startup.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <xcb/xcb.h>

namespace {

QtMessageHandler previousHandler = nullptr;

// Whether the X server still takes connections: then it was ours alone that was killed.
bool xServerAnswers()
{
    const QByteArray name = askedXDisplayName();
    xcb_connection_t *connection = xcb_connect(name.isEmpty() ? nullptr : name.constData(), nullptr);
    const bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return answers;
}

// Qt says this, then ends the program, whenever its connection to the X server breaks.
void explainBrokenConnection(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtWarningMsg && text.startsWith(QLatin1String("The X11 connection broke")) && xServerAnswers()) {
        const QString line = QStringLiteral("qor: ")
                             //: %1 is the X display's name in quotes and where it came from, e.g. ":0" (DISPLAY)
                             + QCoreApplication::translate("outsideclose", "the window was closed by another program, which cut "
                                                                           "its connection to the X display %1 (as xkill does)")
                                   .arg(askedXDisplay());
        std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
        std::fflush(stderr);
        // Qt would call exit(1) next, running clean-ups meant for a live connection.
        std::_Exit(1);
    }
    if (previousHandler)
        previousHandler(type, context, text);
    else
        std::fprintf(stderr, "%s\n", qFormatLogMessage(type, context, text).toLocal8Bit().constData());
}

class DestroyWatch : public QAbstractNativeEventFilter
{
public:
    explicit DestroyWatch(QWidget &window) : m_window(&window) {}

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        if (eventType != "xcb_generic_event_t" || !m_window)
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        if ((event->response_type & 0x7f) != XCB_DESTROY_NOTIFY)
            return false;
        const auto *destroyed = static_cast<const xcb_destroy_notify_event_t *>(message);
        if (m_window->testAttribute(Qt::WA_WState_Created) && destroyed->window == m_window->winId())
            QCoreApplication::exit(0);
        return false;
    }

private:
    QPointer<QWidget> m_window;
};

}  // namespace

void quitWhenDestroyedOutside(QWidget &window)
{
    auto *watch = new DestroyWatch(window);
    QCoreApplication::instance()->installNativeEventFilter(watch);
    QObject::connect(QCoreApplication::instance(), &QObject::destroyed, [watch] { delete watch; });
    static bool explaining = false;
    if (QGuiApplication::platformName() == QLatin1String("xcb") && !std::exchange(explaining, true))
        previousHandler = qInstallMessageHandler(explainBrokenConnection);
}
