// What the window system can say about held keys.
#pragma once

#include <QtGlobal>

#include <initializer_list>
#include <optional>

// Whether a key is down at this moment on the window system, asked of the X server. The key is
// named by the native scan code of its event (the X keycode). Empty where it can't be known:
// other platforms, or no keycode.
std::optional<bool> keyHeldNow(quint32 nativeScanCode);

// Whether any of the keys is down at this moment; one question to the server for them all.
std::optional<bool> anyKeyHeldNow(std::initializer_list<quint32> nativeScanCodes);

// Whether a key a screen reader holds as its modifier (Insert, the keypad's Insert, Caps Lock) is
// down at this moment: a screen reader takes them before the program sees them, so only the
// server can say. Their keycodes are looked up from the keyboard map, once. Empty where it can't
// be known.
std::optional<bool> screenReaderModifierHeldNow();

// Asks the X server, once, to send a held key's repeats as presses alone, with no release between
// them (XKB's detectable auto-repeat), so that every release means the key went up. True when the
// server agreed; false on other platforms or without XKB.
bool reportRepeatsWithoutReleases();
