#include "tools/private/chartmenu.h"

#include "form/Unit1.h"
#include "tools/commands.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QMenu>
#include <QPointer>
#include <QTimer>

namespace {

struct ChartMenu {
    Q_DECLARE_TR_FUNCTIONS(ChartMenu)
};

// An entry of the chart's menu for screen readers. Qt's own gives its key alone, which Orca reads
// as a path it doesn't say; given as "mnemonic;;key", Orca says the key after the entry.
class ChartMenuEntry : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    ChartMenuEntry(QMenu *menu, QAction *action) : m_menu(menu), m_action(action) {}

    bool isValid() const override { return m_menu && m_action; }
    QObject *object() const override { return m_action; }
    QWindow *window() const override { return m_menu ? m_menu->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_menu.data()); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString &) override {}
    QAccessible::Role role() const override { return QAccessible::MenuItem; }
    void *interface_cast(QAccessible::InterfaceType t) override
    {
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }

    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return {};
        if (t == QAccessible::Name)
            return QString(m_action->text()).remove(QLatin1Char('&')).remove(QChar(0x2026));
        if (t == QAccessible::Accelerator)
            return m_action->shortcut().toString(QKeySequence::NativeText);
        return {};
    }

    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect r = m_menu->actionGeometry(m_action);
        return QRect(m_menu->mapToGlobal(r.topLeft()), r.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.invisible = !isValid() || !m_menu->isVisible();
        s.disabled = isValid() && !m_action->isEnabled();
        s.focusable = s.selectable = true;
        s.focused = s.selected = isValid() && m_menu->activeAction() == m_action;
        return s;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &name) override
    {
        if (name != pressAction() || !isValid())
            return;
        m_menu->hide();
        m_action->trigger();
    }
    QStringList keyBindingsForAction(const QString &) const override
    {
        if (!isValid())
            return {};
        const QString label = m_action->text();
        const qsizetype amp = label.indexOf(QLatin1Char('&'));
        const QString mnemonic = amp >= 0 && amp + 1 < label.size() ? label.mid(amp + 1, 1) : QString();
        return {mnemonic, QString(), text(QAccessible::Accelerator)};
    }

private:
    QPointer<QMenu> m_menu;
    QPointer<QAction> m_action;
};

QAccessibleInterface *chartMenuEntry(const QString &, QObject *object)
{
    auto *action = qobject_cast<QAction *>(object);
    if (!action)
        return nullptr;
    for (QObject *user : action->associatedObjects())
        if (user->objectName() == QLatin1String("chartMenu"))
            return new ChartMenuEntry(static_cast<QMenu *>(user), action);
    return nullptr;
}

// Chooses the menu's first entry once its window is active: chosen before, the focus on it
// would come before the window's activation, which a screen reader then says over it.
class ChooseFirst : public QObject
{
public:
    explicit ChooseFirst(QMenu *menu) : QObject(menu) { menu->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *menu = static_cast<QMenu *>(watched);
        if (event->type() == QEvent::WindowActivate || event->type() == QEvent::Hide) {
            if (event->type() == QEvent::WindowActivate && !menu->actions().isEmpty() && !menu->activeAction())
                menu->setActiveAction(menu->actions().first());
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }
};

void chooseFirstWhenActive(QMenu *menu)
{
    if (menu->isActiveWindow() && !menu->actions().isEmpty())
        menu->setActiveAction(menu->actions().first());
    else
        new ChooseFirst(menu);
}

// Closed without a command (Escape, a click elsewhere), the menu leaves the focus where it was,
// and Qt says nothing of it: a screen reader kept the menu's entry as its focus, said nothing on
// Escape, and took the next opening's first entry for no change. The focused widget is said
// anew. (A command chosen says what it did, and a dialog it opens takes the focus itself.)
class FocusAfterMenu : public QObject
{
public:
    FocusAfterMenu(QWidget &form, QMenu *menu) : QObject(menu), m_form(form), m_menu(menu)
    {
        setObjectName(QStringLiteral("focusAfterMenu"));
        connect(menu, &QMenu::triggered, this, [this] { m_commandRun = true; });
        connect(menu, &QMenu::aboutToHide, this, [this] {
            QTimer::singleShot(0, this, [this] {   // once a command chosen has run
                QWidget *focus = QApplication::focusWidget();
                if (!m_commandRun && !m_menu->isVisible() && focus && focus->window() == &m_form) {
                    QAccessibleEvent said(focus, QAccessible::Focus);
                    QAccessible::updateAccessibility(&said);
                }
            });
        });
    }

    void opening() { m_commandRun = false; }

private:
    QWidget &m_form;
    QMenu *m_menu;
    bool m_commandRun = false;
};

QMenu *popUp(QWidget &form, QPoint globalPos)
{
    QMenu *menu = makeChartMenu(form);
    // (found by its name: to findChild, a class without a meta-object of its own is any QObject)
    auto *focus = static_cast<FocusAfterMenu *>(
        menu->findChild<QObject *>(QStringLiteral("focusAfterMenu"), Qt::FindDirectChildrenOnly));
    if (!focus)
        focus = new FocusAfterMenu(form, menu);
    focus->opening();
    menu->popup(globalPos);
    return menu;
}

}  // namespace

QList<QAction *> chartMenuActions(const QWidget &form)
{
    QList<QAction *> entries;
    const Commands *commands = Commands::find(form);
    if (!commands)
        return entries;
    int lastGroup = -1;
    for (const CommandInfo &info : commandList()) {
        QAction *action = commands->action(info.command);
        if (info.menuGroup < 0 || !action)
            continue;
        if (!entries.isEmpty() && info.menuGroup != lastGroup)
            entries << nullptr;
        entries << action;
        lastGroup = info.menuGroup;
    }
    return entries;
}

QMenu *makeChartMenu(QWidget &form)
{
    // One menu, filled afresh each time: a screen reader meets the same menu object again, as
    // it would a menu bar's, rather than a new one in the place of one it knew.
    auto *menu = form.findChild<QMenu *>(QStringLiteral("chartMenu"), Qt::FindDirectChildrenOnly);
    if (!menu) {
        menu = new QMenu(&form);
        menu->setObjectName(QStringLiteral("chartMenu"));
        //: the chart's context menu, as screen readers name it
        menu->setAccessibleName(ChartMenu::tr("Chart"));
    }
    menu->clear();
    for (QAction *action : chartMenuActions(form)) {
        if (action)
            menu->addAction(action);
        else
            menu->addSeparator();
    }
    return menu;
}

void addChartMenu(TForm1 &form)
{
    QObject::connect(form.Chart1, &TChart::contextMenuRequested, &form,
                     [&form](QPoint globalPos) { popUp(form, globalPos); });

    QAccessible::installFactory(chartMenuEntry);   // a factory already there is not added twice

    // The keyboard's way to the same menu; not in the menu itself. Opened from the keyboard, its
    // first entry is chosen, so that a screen reader says it (and its key) at once.
    Commands::of(form).add(Command::ChartMenu, [&form] {
        TChart *chart = form.Chart1;
        QMenu *menu = popUp(form, chart->mapToGlobal(chart->rect().center()));
        chooseFirstWhenActive(menu);
        return Said();   // the menu speaks for itself
    });
}
