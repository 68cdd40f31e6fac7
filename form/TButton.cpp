#include "form/TButton.h"

#include "form/keystate.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace {

bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

bool heldKey(int key) { return isEnter(key) || key == Qt::Key_Space; }

// The key's state on the X server, asked only where KeyHold needs it: while repeats come in pairs.
std::optional<bool> heldNowIfNeeded(const QKeyEvent *event)
{
    return reportRepeatsWithoutReleases() ? std::nullopt : keyHeldNow(event->nativeScanCode());
}

// The event without Qt's repeat flag, which Qt sets for a release and a press with the same time
// stamp: QPushButton would ignore a real Space typed that fast. KeyHold has decided already.
QKeyEvent unmarked(const QKeyEvent &e)
{
    return QKeyEvent(e.type(), e.key(), e.modifiers(), e.nativeScanCode(), e.nativeVirtualKey(),
                     e.nativeModifiers(), e.text(), false, e.count(), e.device());
}

// The keypad's Enter carries KeypadModifier; only Shift, Ctrl and Alt rule the key out.
bool blockedEnter(const QKeyEvent *event)
{
    return event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
}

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
    m_keys.setRepeatsWithoutReleases(reportRepeatsWithoutReleases());
    const KeyHold::Press step = m_keys.press(key, event->isAutoRepeat(), event->timestamp(),
                                             heldNowIfNeeded(event));
    event->accept();   // handled (or deliberately ignored) here; not passed to the window
    if (isEnter(key)) {
        if (!blockedEnter(event) && isEnabled())
            click();
    } else if (step == KeyHold::Press::First) {
        QKeyEvent press = unmarked(*event);
        QPushButton::keyPressEvent(&press);   // Space: shown pressed until released
    }
}

void TButton::keyReleaseEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (!heldKey(key)) {
        QPushButton::keyReleaseEvent(event);
        return;
    }
    m_keys.setRepeatsWithoutReleases(reportRepeatsWithoutReleases());
    const KeyHold::Release up = m_keys.release(key, event->isAutoRepeat(), event->timestamp(),
                                               heldNowIfNeeded(event));
    event->accept();
    if (up == KeyHold::Release::Real && key == Qt::Key_Space) {
        QKeyEvent release = unmarked(*event);
        QPushButton::keyReleaseEvent(&release);   // clicks if Space pressed it down
    }
}

void TButton::focusInEvent(QFocusEvent *event)
{
    // asked before the first key comes, so that its repeats come without releases already; the
    // request is made once for the whole program
    reportRepeatsWithoutReleases();
    QPushButton::focusInEvent(event);
}

// QPushButton's own painting, with a painter in the button's direction: a painter starts with
// the application's, whose bidi rules would show "<<" as ">>" under a right-to-left locale.
void TButton::paintEvent(QPaintEvent *)
{
    QStylePainter p(this);
    p.setLayoutDirection(layoutDirection());
    QStyleOptionButton option;
    initStyleOption(&option);
    p.drawControl(QStyle::CE_PushButton, option);
    if (!hasFocus() || !window()->testAttribute(Qt::WA_KeyboardFocusChange))
        return;
    p.setPen(palette().color(QPalette::WindowText));
    p.setBrush(Qt::NoBrush);
    const QRect ring = rect().adjusted(0, 0, -1, -1);
    p.drawRect(ring);
    p.drawRect(ring.adjusted(1, 1, -1, -1));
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
