/*
 * Answers questions about held keys by asking the X server through Qt's X11 native interface.
 * anyHeld sends one xcb keymap query and tests each keycode's bit. The public functions pass
 * single keys, lists of keys and the screen reader's modifier keys through it.
 * reportRepeatsWithoutReleases turns on XKB's detectable auto-repeat, once per process.
 */
#include "form/keystate.h"

#include <QGuiApplication>

#include <X11/XKBlib.h>
#include <X11/keysym.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <iterator>
#include <span>
#include <vector>

namespace {

const QNativeInterface::QX11Application *x11()
{
    return qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
}

std::optional<bool> anyHeld(std::span<const quint32> nativeScanCodes)
{
    const auto *x = x11();
    if (!x)
        return std::nullopt;
    for (quint32 code : nativeScanCodes) {
        // X keycodes fit in one byte, and the keymap reply holds 256 bits. A code of 0 or above
        // 255 makes the answer unknown rather than false.
        if (code == 0 || code > 255)
            return std::nullopt;
    }
    xcb_connection_t *connection = x->connection();
    if (!connection)   // the offscreen platform answers for X11 without a connection
        return std::nullopt;
    // Passing nullptr for the error makes a failed request come back as a null reply, which reads
    // as unknown. A good reply is freed below with std::free.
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

}  // namespace

std::optional<bool> anyKeyHeldNow(std::initializer_list<quint32> nativeScanCodes)
{
    return anyHeld({nativeScanCodes.begin(), nativeScanCodes.size()});
}

std::optional<bool> keyHeldNow(quint32 nativeScanCode)
{
    return anyKeyHeldNow({nativeScanCode});
}

std::optional<bool> screenReaderModifierHeldNow()
{
    // The lookup runs once, on the first call. If there is no display then, the function stays
    // empty for the life of the process.
    static const std::optional<std::array<quint32, 3>> keycodes = []() -> std::optional<std::array<quint32, 3>> {
        const auto *x = x11();
        Display *display = x ? x->display() : nullptr;
        if (!display)
            return std::nullopt;
        std::array<quint32, 3> codes{};
        const KeySym keysyms[] = {XK_Insert, XK_KP_Insert, XK_Caps_Lock};
        for (std::size_t i = 0; i < codes.size(); ++i)
            codes[i] = XKeysymToKeycode(display, keysyms[i]);   // 0: not on this keyboard
        return codes;
    }();
    if (!keycodes)
        return std::nullopt;
    std::vector<quint32> mapped;   // a key the keyboard lacks (keycode 0) can't be held
    std::copy_if(keycodes->begin(), keycodes->end(), std::back_inserter(mapped), [](quint32 c) { return c != 0; });
    return mapped.empty() ? std::optional<bool>(false) : anyHeld(mapped);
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
        // The result is true only when the call succeeded and the server reports support. It is
        // cached, so later calls never ask again.
        return XkbSetDetectableAutoRepeat(display, True, &supported) && supported;
    }();
    return granted;
}
