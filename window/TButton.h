// A push button that Enter and Return press as well as Space, as on the desktop the layout
// was designed for. Enter with Shift, Ctrl or Alt does nothing.
//
// Held keys act as there: Enter and Return press on the key's press and again on every
// auto-repeat the keyboard sent while held, and stop when the key is let go; Space presses
// once, on release, however long it was held. Presses typed faster than a millisecond apart
// each count. KeyHold tells repeats from presses by what the window system says.
//
// The text is laid out in the button's own direction, not the application's: "<<" stays "<<"
// in a left-to-right form on a right-to-left desktop.
#pragma once

#include "keyhold.h"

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
