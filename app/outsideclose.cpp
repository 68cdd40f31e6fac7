#include "app/private/outsideclose.h"

#include "app/private/startup.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <QPointer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <X11/Xlib.h>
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

// Qt's own connection to the X server, asked directly whether it broke (not by the words of
// Qt's warning about it).
bool connectionBroken()
{
    const auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    return connection && xcb_connection_has_error(connection);
}

[[noreturn]] void sayWhyAndEnd()
{
    QString why;
    if (xServerAnswers())
        //: %1 is the X display's name in quotes and where it came from, e.g. ":0" (DISPLAY)
        why = QCoreApplication::translate("outsideclose", "the window was closed by another program, which cut "
                                                          "its connection to the X display %1 (as xkill does)");
    else
        //: %1 is the X display's name in quotes and where it came from, e.g. ":0" (DISPLAY)
        why = QCoreApplication::translate("outsideclose", "the connection to the X display %1 broke: "
                                                          "the X server ended or can't be reached");
    std::fprintf(stderr, "qor: %s\n", why.arg(askedXDisplay()).toLocal8Bit().constData());
    std::fflush(stderr);
    // Qt and Xlib would call exit(1) next, running clean-ups meant for a live connection.
    std::_Exit(1);
}

// Qt warns, then ends the program, when its connection breaks.
void explainBrokenConnection(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtWarningMsg && connectionBroken())
        sayWhyAndEnd();
    if (previousHandler)
        previousHandler(type, context, text);
    else
        std::fprintf(stderr, "%s\n", qFormatLogMessage(type, context, text).toLocal8Bit().constData());
}

// Xlib (Qt's GLX and the held keys' queries use it) finds the connection broken first at times.
int onXlibIOError(Display *)
{
    sayWhyAndEnd();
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

void explainBrokenConnections()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    previousHandler = qInstallMessageHandler(explainBrokenConnection);
    XSetIOErrorHandler(onXlibIOError);
}

void quitWhenDestroyedOutside(QWidget &window)
{
    auto *watch = new DestroyWatch(window);
    QCoreApplication::instance()->installNativeEventFilter(watch);
    QObject::connect(QCoreApplication::instance(), &QObject::destroyed, [watch] { delete watch; });
}
