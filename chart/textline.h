// A line of text on the screen that has no widget of its own, for a screen reader's review: a
// label that is the last (or only) child of the widget it lies on, and labels it. Flat review
// reads what lies on the screen, but no container's own name once something is inside it; a
// label that labels nothing is read out whenever the window is entered.
#pragma once

#include <QAccessibleInterface>
#include <QPointer>
#include <QWidget>

#include <functional>

class TextLine : public QAccessibleInterface
{
public:
    // `text` and `place` (in `owner`'s coordinates) are asked each time, so the line follows them.
    TextLine(QWidget *owner, std::function<QString()> text, std::function<QRect()> place)
        : m_owner(owner), m_text(std::move(text)), m_place(std::move(place))
    {
    }

    bool isValid() const override { return m_owner; }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override;
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>> relations(QAccessible::Relation match) const override;

private:
    QPointer<QWidget> m_owner;
    std::function<QString()> m_text;
    std::function<QRect()> m_place;
};
