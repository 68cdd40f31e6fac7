/*
 * NoticeText takes its validity, window, parent and state from its Notice, so it is hidden
 * whenever the notice is. Its name is the Notice's last text alone.
 */
#include "form/private/notice.h"

bool NoticeText::isValid() const { return m_notice->isValid(); }
QWindow *NoticeText::window() const { return m_notice->window(); }
QAccessibleInterface *NoticeText::parent() const { return m_notice; }
QString NoticeText::text(QAccessible::Text t) const { return t == QAccessible::Name ? m_notice->said() : QString(); }
QAccessible::State NoticeText::state() const
{
    QAccessible::State s = m_notice->state();
    s.readOnly = true;
    return s;
}

