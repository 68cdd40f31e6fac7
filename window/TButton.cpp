#include "TButton.h"

#include "keystate.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QPainter>

namespace {

bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

bool heldKey(int key) { return isEnter(key) || key == Qt::Key_Space; }

// A keypad key that moves (the keypad without Num Lock) while a screen reader may be listening:
// it is the screen reader's (flat review), and reaches the button only when the screen reader
// was too slow to answer for it; it must not move the focus then.
bool screenReaderKeypadKey(const QKeyEvent *event)
{
    if (!(event->modifiers() & Qt::KeypadModifier) || !QAccessible::isActive())
        return false;
    switch (event->key()) {
    case Qt::Key_Left: case Qt::Key_Right: case Qt::Key_Up: case Qt::Key_Down:
    case Qt::Key_Home: case Qt::Key_End: case Qt::Key_PageUp: case Qt::Key_PageDown:
        return true;
    default:
        return false;
    }
}

// The keypad's Enter carries KeypadModifier; only Shift, Ctrl and Alt rule the key out.
bool blockedEnter(const QKeyEvent *event)
{
    return event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
}

}  // namespace

void TButton::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (screenReaderKeypadKey(event)) {
        event->ignore();
        return;
    }
    if (!heldKey(key)) {
        QPushButton::keyPressEvent(event);
        return;
    }
    const KeyHold::Press step = m_keys.press(key, event->isAutoRepeat(), event->timestamp(),
                                             keyHeldNow(event->nativeScanCode()));
    event->accept();   // handled (or deliberately ignored) here; not passed to the window
    if (step == KeyHold::Press::Drop)
        return;
    if (isEnter(key)) {
        if (!blockedEnter(event) && isEnabled())
            click();
    } else if (step == KeyHold::Press::First) {
        QPushButton::keyPressEvent(event);   // Space: shown pressed until released
    }
}

void TButton::keyReleaseEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (!heldKey(key)) {
        QPushButton::keyReleaseEvent(event);
        return;
    }
    const KeyHold::Release up = m_keys.release(key, event->isAutoRepeat(), event->timestamp(),
                                               keyHeldNow(event->nativeScanCode()));
    event->accept();
    if (up == KeyHold::Release::Real && key == Qt::Key_Space)
        QPushButton::keyReleaseEvent(event);   // clicks if Space pressed it down
}

void TButton::focusOutEvent(QFocusEvent *event)
{
    m_keys.reset();   // the keys' releases will go elsewhere
    QPushButton::focusOutEvent(event);
}

void TButton::hideEvent(QHideEvent *event)
{
    m_keys.reset();
    QPushButton::hideEvent(event);
}

void TButton::paintEvent(QPaintEvent *event)
{
    QPushButton::paintEvent(event);
    if (!hasFocus() || !window()->testAttribute(Qt::WA_KeyboardFocusChange))
        return;
    QPainter p(this);
    p.setPen(palette().color(QPalette::WindowText));
    p.setBrush(Qt::NoBrush);
    const QRect ring = rect().adjusted(0, 0, -1, -1);
    p.drawRect(ring);
    p.drawRect(ring.adjusted(1, 1, -1, -1));
}
