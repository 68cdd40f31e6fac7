// A push button that Enter and Return press as well as Space, as on the desktop the layout
// was designed for. Enter with Shift, Ctrl or Alt does nothing.
//
// Held keys act as there: Enter and Return press on the key's press and again on every
// auto-repeat the keyboard sent while held, and stop when the key is let go; Space presses
// once, on release, however long it was held. Presses typed faster than a millisecond apart
// each count. KeyHold tells repeats from presses by what the window system says. While a screen
// reader may listen, the keypad's moving keys never move the focus: they are its flat review keys.
//
// The text is laid out in the button's own direction, not the application's: "<<" stays "<<"
// in a left-to-right form on a right-to-left desktop.
//
// While the keyboard moves the focus (Qt's WA_KeyboardFocusChange on the window, set by Tab and
// at start, focusmark.h), the focused button wears a dark two-pixel ring over its border, which
// stands out from the grey border of the others far more than the style's own blue line.
#pragma once

#include "form/keyhold.h"

#include <QPushButton>

class TButton : public QPushButton
{
    Q_OBJECT
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    KeyHold m_keys;
};
