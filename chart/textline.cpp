/*
 * Answers a screen reader from the owner widget and two callbacks asked on each call; once the
 * owner is gone, the line gives no window, text or rectangle.
 */
#include "chart/textline.h"

#include <QWindow>

QWindow *TextLine::window() const { return m_owner ? m_owner->window()->windowHandle() : nullptr; }

QAccessibleInterface *TextLine::parent() const { return QAccessible::queryAccessibleInterface(m_owner.data()); }

QString TextLine::text(QAccessible::Text t) const
{
    return t == QAccessible::Name && m_owner ? m_text() : QString();
}

QRect TextLine::rect() const
{
    const QRect place = m_owner ? m_place() : QRect();
    // An empty place gives a null rectangle; otherwise the place is mapped to screen coordinates
    // through the owner.
    return place.isEmpty() ? QRect() : QRect(m_owner->mapToGlobal(place.topLeft()), place.size());
}

QAccessible::State TextLine::state() const
{
    QAccessible::State s;
    s.readOnly = true;
    s.invisible = !m_owner || !m_owner->isVisible() || m_text().isEmpty();
    return s;
}

QList<QPair<QAccessibleInterface *, QAccessible::Relation>> TextLine::relations(QAccessible::Relation match) const
{
    if (!(match & QAccessible::Labelled) || !m_owner)
        return {};
    return {{parent(), QAccessible::Labelled}};
}
