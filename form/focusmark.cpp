/*
 * Gives the window a filter object that it owns. On the window's Show and its first
 * WindowActivate, the filter sets WA_KeyboardFocusChange and repaints the focused widget so the
 * mark appears. After that activation it deletes itself.
 */
#include "form/private/focusmark.h"

#include <QEvent>
#include <QWidget>

namespace {

class FirstFocus : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show || event->type() == QEvent::WindowActivate) {
            // The cast holds because showFocusFromStart is the only place that installs this
            // filter, and it installs it on a QWidget.
            auto *window = static_cast<QWidget *>(watched);
            window->setAttribute(Qt::WA_KeyboardFocusChange);
            if (QWidget *focus = window->focusWidget())
                focus->update();
            if (event->type() == QEvent::WindowActivate)
                deleteLater();   // once: from here on Qt's own rules
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

void showFocusFromStart(QWidget &window)
{
    window.installEventFilter(new FirstFocus(&window));
}
