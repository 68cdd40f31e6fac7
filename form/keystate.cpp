#include "form/keystate.h"

#include <QGuiApplication>

#include <X11/XKBlib.h>
#include <xcb/xcb.h>

#include <cstdlib>

namespace {

const QNativeInterface::QX11Application *x11()
{
    return qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
}

}  // namespace

std::optional<bool> anyKeyHeldNow(std::initializer_list<quint32> nativeScanCodes)
{
    const auto *x = x11();
    if (!x)
        return std::nullopt;
    for (quint32 code : nativeScanCodes) {
        if (code == 0 || code > 255)
            return std::nullopt;
    }
    xcb_connection_t *connection = x->connection();
    if (!connection)   // the offscreen platform answers for X11 without a connection
        return std::nullopt;
    xcb_query_keymap_reply_t *keymap =
        xcb_query_keymap_reply(connection, xcb_query_keymap(connection), nullptr);
    if (!keymap)
        return std::nullopt;
    bool down = false;
    for (quint32 code : nativeScanCodes)
        down = down || (keymap->keys[code / 8] & (1u << (code % 8)));
    std::free(keymap);
    return down;
}

std::optional<bool> keyHeldNow(quint32 nativeScanCode)
{
    return anyKeyHeldNow({nativeScanCode});
}

bool reportRepeatsWithoutReleases()
{
    // Qt's Xlib display shares its connection with Qt's xcb one; the flag is per connection.
    static const bool granted = [] {
        const auto *x = x11();
        Display *display = x ? x->display() : nullptr;
        if (!display)
            return false;
        Bool supported = False;
        return XkbSetDetectableAutoRepeat(display, True, &supported) && supported;
    }();
    return granted;
}
