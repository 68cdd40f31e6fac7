/*
 * When the application is about to quit while it owns the clipboard or the primary selection on
 * X11, this asks the clipboard manager to save that data: it converts the CLIPBOARD_MANAGER
 * selection to SAVE_TARGETS from a temporary input-only window, then runs a nested event loop so
 * Qt can serve the manager's requests. The wait ends when a native event filter sees the manager's
 * SelectionNotify for that window, or after HandOverMilliseconds. If no answer came, both
 * clipboard and selection are cleared.
 */
#include "app/private/clipboardexit.h"

#include <QAbstractNativeEventFilter>
#include <QClipboard>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>

#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace {

// Long enough for a manager to take a chart's picture over a remote connection.
constexpr int HandOverMilliseconds = 2000;

// only_if_exists is false, so the atom is created if needed; a failed request yields no reply and
// gives XCB_NONE.
xcb_atom_t internAtom(xcb_connection_t *connection, const char *name)
{
    xcb_intern_atom_reply_t *reply
        = xcb_intern_atom_reply(connection, xcb_intern_atom(connection, false, std::strlen(name), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : XCB_NONE;
    std::free(reply);
    return atom;
}

// A failed request gives XCB_NONE, the same value as a selection nobody owns.
xcb_window_t selectionOwner(xcb_connection_t *connection, xcb_atom_t selection)
{
    xcb_get_selection_owner_reply_t *reply
        = xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, selection), nullptr);
    const xcb_window_t owner = reply ? reply->owner : XCB_NONE;
    std::free(reply);
    return owner;
}

// The manager's answer (a SelectionNotify to our requestor window) ends the wait.
class AnswerWatch : public QAbstractNativeEventFilter
{
public:
    AnswerWatch(xcb_window_t requestor, QEventLoop &loop) : m_requestor(requestor), m_loop(loop) {}

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        // Masking the top bit also accepts events another client sent with SendEvent; the
        // requestor check ties the notify to this hand-over's window alone.
        if ((event->response_type & 0x7f) != XCB_SELECTION_NOTIFY
            || static_cast<const xcb_selection_notify_event_t *>(message)->requestor != m_requestor)
            return false;
        // Lets handOver tell an answer from the timeout once the loop returns.
        answered = true;
        m_loop.quit();
        return true;
    }

    bool answered = false;

private:
    xcb_window_t m_requestor;
    QEventLoop &m_loop;
};

void handOver()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !(clipboard->ownsClipboard() || clipboard->ownsSelection()))
        return;
    xcb_connection_t *connection = x11->connection();
    const xcb_atom_t manager = internAtom(connection, "CLIPBOARD_MANAGER");
    if (manager == XCB_NONE || selectionOwner(connection, manager) == XCB_NONE)
        return;   // nobody to hand over to: Qt won't wait either

    // A fresh window of its own, so that only the reply to this request matches.
    const xcb_window_t requestor = xcb_generate_id(connection);
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, requestor, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    // Meanwhile the event loop below answers the manager's requests for the data.
    xcb_convert_selection(connection, requestor, manager, internAtom(connection, "SAVE_TARGETS"),
                          internAtom(connection, "QOR_SAVE_TARGETS"), XCB_CURRENT_TIME);
    xcb_flush(connection);
    QEventLoop loop;
    AnswerWatch watch(requestor, loop);
    qApp->installNativeEventFilter(&watch);
    // With the loop as context, the timer cannot fire once the loop is gone.
    QTimer::singleShot(HandOverMilliseconds, &loop, &QEventLoop::quit);
    loop.exec();
    // Removed before `watch` leaves scope, so Qt never calls a destroyed filter.
    qApp->removeNativeEventFilter(&watch);
    xcb_destroy_window(connection, requestor);
    xcb_flush(connection);
    if (!watch.answered) {
        clipboard->clear(QClipboard::Clipboard);
        clipboard->clear(QClipboard::Selection);
    }
}

}  // namespace

void boundClipboardHandOver()
{
    // qApp as context: the connection ends with the application.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, handOver);
}
