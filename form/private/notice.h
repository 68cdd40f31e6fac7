// The window's spoken notice (accessibility.h's announce()): an accessible object with no
// widget of its own, shown anew with each announcement's text.
#pragma once

#include <QAccessibleInterface>
#include <QPointer>
#include <QWidget>

class Notice;

// The notice's text, as a label inside it: a screen reader shows a notification's labels on the
// braille display (and says them once, with the notification).
class NoticeText : public QAccessibleInterface
{
public:
    explicit NoticeText(Notice *notice) : m_notice(notice) {}

    bool isValid() const override;
    QObject *object() const override { return nullptr; }
    QWindow *window() const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override;

private:
    Notice *m_notice;
};

// A spoken notice with no widget of its own, the last child of the window: each announcement
// shows it anew with the new text, and a screen reader speaks a notification as it is shown.
class Notice : public QAccessibleInterface
{
public:
    explicit Notice(QWidget *window)
        : m_window(window), m_label(QAccessible::registerAccessibleInterface(new NoticeText(this)))
    {
    }
    ~Notice() override { QAccessible::deleteAccessibleInterface(m_label); }

    bool isValid() const override { return m_window; }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_window ? m_window->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_window); }
    QAccessibleInterface *child(int index) const override
    {
        return index == 0 ? QAccessible::accessibleInterface(m_label) : nullptr;
    }
    int childCount() const override { return 1; }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child && child == QAccessible::accessibleInterface(m_label) ? 0 : -1;
    }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    // named by its label alone, so that the text is said once
    QString text(QAccessible::Text) const override { return {}; }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.readOnly = true;
        s.invisible = m_text.isEmpty();
        return s;
    }

    const QString &said() const { return m_text; }

    void say(const QString &text)
    {
        if (!m_text.isEmpty()) {   // hidden first, so that the same text is shown, and said, again
            QAccessibleEvent hide(this, QAccessible::ObjectHide);
            QAccessible::updateAccessibility(&hide);
        }
        m_text = text;
        QAccessibleEvent show(this, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&show);
    }

private:
    QPointer<QWidget> m_window;
    QString m_text;
    QAccessible::Id m_label;
};

