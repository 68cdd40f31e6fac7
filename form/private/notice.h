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

    // Hides the notice and its label, if shown, so that the same text is shown, and said, again;
    // then shows the label and, last, the notice. The label says it is shown itself, before the
    // notice: a screen reader keeps the states of what it has seen, and one that looked at the
    // window while the notice was empty (as opening a menu makes Orca do) would otherwise take
    // the label for hidden from then on, and say and braille the notice without its text.
    void say(const QString &text)
    {
        QAccessibleInterface *label = QAccessible::accessibleInterface(m_label);
        if (!m_text.isEmpty())
            for (QAccessibleInterface *shown : {static_cast<QAccessibleInterface *>(this), label}) {
                QAccessibleEvent hide(shown, QAccessible::ObjectHide);
                QAccessible::updateAccessibility(&hide);
            }
        m_text = text;
        for (QAccessibleInterface *shown : {label, static_cast<QAccessibleInterface *>(this)}) {
            QAccessibleEvent show(shown, QAccessible::ObjectShow);
            QAccessible::updateAccessibility(&show);
        }
    }

private:
    QPointer<QWidget> m_window;
    QString m_text;
    QAccessible::Id m_label;
};

