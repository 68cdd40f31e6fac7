/*
 * Asks the X server directly about the keyboard. keyHeldNow fetches the whole keymap on each call
 * to learn whether one key is down now. It returns nothing off X11, for scan codes outside 1 to
 * 255, or without a reply. reportRepeatsWithoutReleases asks once per process for auto-repeat that
 * sends no releases.
 */
#include "keystate.h"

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

std::optional<bool> keyHeldNow(quint32 nativeScanCode)
{
    const auto *x = x11();
    if (!x || nativeScanCode == 0 || nativeScanCode > 255)
        return std::nullopt;
    xcb_connection_t *connection = x->connection();
    xcb_query_keymap_reply_t *keymap =
        xcb_query_keymap_reply(connection, xcb_query_keymap(connection), nullptr);
    if (!keymap)
        return std::nullopt;
    // The keymap holds one bit per key: scan code 38 is byte 4, bit 6.
    const bool down = keymap->keys[nativeScanCode / 8] & (1u << (nativeScanCode % 8));
    // xcb allocates the reply and the caller frees it.
    std::free(keymap);
    return down;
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
        // Counts as granted only when the call succeeds and the server reports support.
        return XkbSetDetectableAutoRepeat(display, True, &supported) && supported;
    }();
    return granted;
}
