// Reading a whole number as the user typed it, for the dialogs that take numbers as text: the
// whole text or nothing, so that nothing typed is dropped or changed on the way.
#pragma once

#include <QString>

#include <optional>

// The number `text` says, in the user's locale or plain: surrounding spaces, a typographic minus
// and direction marks are allowed, and the digits of any one script (Arabic-Indic ٢٠, full-width
// ２０) read as the digits they are. A number too large for an int is read as INT_MIN or INT_MAX,
// so that it fails a range check rather than passing for "not a number". Anything else (a
// fraction, a group separator, a letter, digits of two scripts) gives nothing.
std::optional<int> wholeNumber(QString text);
