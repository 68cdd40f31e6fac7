#include "form/accessibility.h"

#include "chart/textline.h"
#include "form/TButton.h"
#include "form/TGroupBox.h"
#include "form/private/notice.h"

#include <QAccessibleWidget>
#include <QAbstractItemView>
#include <QApplication>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QTimer>

namespace {

// Widgets of the same parent that share a row with `widget` (its vertical middle inside their
// height, or theirs inside its), left of it (`leftOf`) or right of it.
template <typename T>
QList<T *> onRowWith(QWidget *widget, bool leftOf)
{
    QList<T *> found;
    QWidget *parent = widget->parentWidget();
    if (!parent)
        return found;
    const QRect me = widget->geometry();
    for (T *other : parent->findChildren<T *>(Qt::FindDirectChildrenOnly)) {
        const QRect them = other->geometry();
        const bool sameRow = (me.top() <= them.center().y() && them.center().y() <= me.bottom())
                             || (them.top() <= me.center().y() && me.center().y() <= them.bottom());
        if (other != widget && sameRow && (leftOf ? them.right() < me.left() : them.left() > me.right()))
            found << other;
    }
    return found;
}

using Relations = QList<QPair<QAccessibleInterface *, QAccessible::Relation>>;

// `widgets` related as `first` and as `second`, those of the two that `match` asks for.
template <typename T>
Relations relatedAs(const QList<T *> &widgets, QAccessible::Relation match,
                    QAccessible::Relation first, QAccessible::Relation second)
{
    Relations found;
    for (T *w : widgets) {
        QAccessibleInterface *other = QAccessible::queryAccessibleInterface(w);
        for (QAccessible::Relation r : {first, second})
            if (match & r)
                found.append({other, r});
    }
    return found;
}

// A push button of the window; the label on its row names what it changes.
class ButtonAccessible : public QAccessibleWidget
{
public:
    explicit ButtonAccessible(TButton *button) : QAccessibleWidget(button, QAccessible::Button) {}

    TButton *button() const { return static_cast<TButton *>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && button()->accessibleName().isEmpty())
            return button()->text();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.pressed = button()->isDown();
        return s;
    }

    Relations relations(QAccessible::Relation match) const override
    {
        return QAccessibleWidget::relations(match)
               + relatedAs(onRowWith<QLabel>(button(), true), match, QAccessible::Label,
                           QAccessible::Controlled);
    }

    QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &action) override
    {
        if (action == pressAction())
            button()->animateClick();   // as Qt's own buttons: the press is seen, then the click
        else
            QAccessibleWidget::doAction(action);
    }
};

// A label that names the buttons on its row, and shows the value they change.
class RowLabelAccessible : public QAccessibleWidget
{
public:
    explicit RowLabelAccessible(QLabel *label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override
    {
        const auto *label = static_cast<QLabel *>(widget());
        if (t == QAccessible::Name && label->accessibleName().isEmpty())
            return label->text();
        return QAccessibleWidget::text(t);
    }

    Relations relations(QAccessible::Relation match) const override
    {
        return QAccessibleWidget::relations(match)
               + relatedAs(onRowWith<TButton>(widget(), false), match, QAccessible::Labelled,
                           QAccessible::Controller);
    }
};

// A framed box of controls. Named only by its own accessible name: Qt would lend it the title of
// the group box around it, and a screen reader would then say that title twice.
class FrameGroupAccessible : public QAccessibleWidget
{
public:
    explicit FrameGroupAccessible(QWidget *frame) : QAccessibleWidget(frame, QAccessible::Grouping) {}

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? widget()->accessibleName() : QAccessibleWidget::text(t);
    }
};

// The box titled with the formula: named by what it is, the formula its description, so that a
// screen reader coming back to the window says a short name rather than the formula sign by sign.
// Its children are its widgets and, last, the title as a line of text for flat review.
class FormulaBoxAccessible : public QAccessibleWidget
{
public:
    explicit FormulaBoxAccessible(TGroupBox *box) : QAccessibleWidget(box, QAccessible::Grouping) {}
    ~FormulaBoxAccessible() override
    {
        if (m_caption)
            QAccessible::deleteAccessibleInterface(m_caption);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            //: what screen readers call the box whose title is the curve's formula
            return QCoreApplication::translate("TForm1", "Heating curve formula");
        if (t == QAccessible::Description)
            return static_cast<QGroupBox *>(widget())->title();
        return QAccessibleWidget::text(t);
    }

    int childCount() const override { return QAccessibleWidget::childCount() + 1; }
    QAccessibleInterface *child(int index) const override
    {
        const int widgets = QAccessibleWidget::childCount();
        return index < widgets ? QAccessibleWidget::child(index) : index == widgets ? caption() : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (child && m_caption && child == QAccessible::accessibleInterface(m_caption))
            return QAccessibleWidget::childCount();
        return QAccessibleWidget::indexOfChild(child);
    }

private:
    QAccessibleInterface *caption() const
    {
        if (!m_caption) {
            // the formula as the title shows it, where it is drawn, Tул and Tко by their speech
            // names as the chart's axes are said (the title writes them with a Latin T)
            const QPointer<TGroupBox> box = static_cast<TGroupBox *>(widget());
            const auto spokenTitle = [box] {
                return spokenNames(box->title()
                                       .replace(QStringLiteral("Tко"), QStringLiteral("Тко"))
                                       .replace(QStringLiteral("Tул"), QStringLiteral("Тул")));
            };
            m_caption = QAccessible::registerAccessibleInterface(
                new TextLine(box, spokenTitle, [box] { return box->captionRect(); }));
        }
        return QAccessible::accessibleInterface(m_caption);
    }

    mutable QAccessible::Id m_caption = 0;
};

// The form: a window, whose children are its widgets and, last, the notice.
class FormAccessible : public QAccessibleWidget
{
public:
    explicit FormAccessible(QWidget *form) : QAccessibleWidget(form, QAccessible::Window) {}
    ~FormAccessible() override
    {
        if (m_notice)
            QAccessible::deleteAccessibleInterface(m_notice);
    }

    // The widgets, the notice, then the form's menus while they are open: Qt leaves a popup out
    // of every list of children, and a screen reader takes an object its parent doesn't list
    // for one that is gone.
    int childCount() const override { return QAccessibleWidget::childCount() + 1 + int(openMenus().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const int widgets = QAccessibleWidget::childCount();
        if (index < widgets)
            return QAccessibleWidget::child(index);
        if (index == widgets)
            return notice();
        const QList<QMenu *> menus = openMenus();
        const int menu = index - widgets - 1;
        return menu < menus.size() ? QAccessible::queryAccessibleInterface(menus[menu]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child)
            return -1;
        const int widgets = QAccessibleWidget::childCount();
        if (child == (m_notice ? QAccessible::accessibleInterface(m_notice) : nullptr))
            return widgets;
        const int menu = int(openMenus().indexOf(qobject_cast<QMenu *>(child->object())));
        return menu >= 0 ? widgets + 1 + menu : QAccessibleWidget::indexOfChild(child);
    }

    Notice *notice() const
    {
        if (!m_notice)
            m_notice = QAccessible::registerAccessibleInterface(new Notice(widget()));
        return static_cast<Notice *>(QAccessible::accessibleInterface(m_notice));
    }

private:
    QList<QMenu *> openMenus() const
    {
        QList<QMenu *> menus = widget()->findChildren<QMenu *>(Qt::FindDirectChildrenOnly);
        menus.removeIf([](const QMenu *menu) { return !menu->isVisible(); });
        return menus;
    }

    mutable QAccessible::Id m_notice = 0;
};

QAccessibleInterface *qorAccessible(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (className == QLatin1String("TForm1"))
        return new FormAccessible(widget);
    if (className == QLatin1String("TGroupBox"))
        return new FormulaBoxAccessible(static_cast<TGroupBox *>(widget));
    if (className == QLatin1String("TButton"))
        return new ButtonAccessible(static_cast<TButton *>(widget));
    if (className == QLatin1String("QFrame")) {
        // a framed box of controls, not a line between them
        const auto shape = static_cast<QFrame *>(widget)->frameShape();
        if (shape != QFrame::HLine && shape != QFrame::VLine)
            return new FrameGroupAccessible(widget);
    }
    if (className == QLatin1String("QLabel")) {
        auto *label = static_cast<QLabel *>(widget);
        if (!onRowWith<TButton>(label, false).isEmpty())
            return new RowLabelAccessible(label);
    }
    return nullptr;
}

// Qt reports a window's activation anew while a popup menu of its own opens (the menu takes Qt's
// focus, and the window its activation back), and Orca then says "QOR frame" over the menu's
// first entry and shows the frame in braille while the menu is open. That report is kept from
// screen readers while a popup is open; everything else goes on to Qt's bridge, which is where
// an event goes when no handler is installed.
void toScreenReaders(QAccessibleEvent *event)
{
    if (event->type() == QAccessible::StateChanged
        && static_cast<QAccessibleStateChangeEvent *>(event)->changedStates().active) {
        const QWidget *popup = QApplication::activePopupWidget();
        auto *window = qobject_cast<QWidget *>(event->object());
        if (popup && window && window != popup && window->isWindow())
            return;
    }
    // whatever handler is installed now is put back (one installed over this one calls it in turn)
    const QAccessible::UpdateHandler current = QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(current);
}

}  // namespace

void installAccessibility()
{
    QAccessible::installFactory(qorAccessible);   // a factory already there is not added twice
    QAccessible::installUpdateHandler(toScreenReaders);
}

void announce(QWidget *window, const QString &text)
{
    window->setProperty("lastAnnouncement", text);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Qt's own announcement: said as what it is ("P0 21", no role before it), and brailled
    QAccessibleAnnouncementEvent event(window, text);
    QAccessible::updateAccessibility(&event);
#else
    if (auto *form = dynamic_cast<FormAccessible *>(QAccessible::queryAccessibleInterface(window)))
        form->notice()->say(text);
#endif
}

QString lastAnnouncement(const QWidget *window)
{
    return window->property("lastAnnouncement").toString();
}

void labelChanged(QLabel *label)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent name(label, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&name);
    // Qt 6.4 sends no text with the name, so Orca keeps the line it built at the focus; a
    // selection change on the focused button is what makes it build that line anew (no speech).
    for (TButton *button : onRowWith<TButton>(label, false))
        if (button->hasFocus()) {
            QAccessibleTextSelectionEvent redraw(button, -1, -1);
            QAccessible::updateAccessibility(&redraw);
        }
}

QString spokenNames(QString text)
{
    // the chart's axes' spoken titles, translated as in Unit1.ui
    text.replace(QStringLiteral("Тул"), QCoreApplication::translate("TForm1", "Tul"));
    return text.replace(QStringLiteral("Тко"), QCoreApplication::translate("TForm1", "Tko"));
}

namespace {
class CurrentOnActivation : public QObject
{
public:
    explicit CurrentOnActivation(QAbstractItemView *view) : QObject(view), m_view(view)
    {
        view->window()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_view->window() && event->type() == QEvent::WindowActivate)
            QTimer::singleShot(0, this, [this] {   // after the activation has been sent on
                const QModelIndex current = m_view->currentIndex();
                if (m_view->hasFocus() && current.isValid()) {
                    m_view->selectionModel()->setCurrentIndex({}, QItemSelectionModel::NoUpdate);
                    m_view->selectionModel()->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
                }
            });
        return QObject::eventFilter(watched, event);
    }

private:
    QAbstractItemView *m_view;
};
}  // namespace

void sayCurrentOnActivation(QAbstractItemView *view)
{
    new CurrentOnActivation(view);
}
