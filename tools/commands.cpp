#include "tools/commands.h"

#include "form/accessibility.h"

#include <QAction>
#include <QCoreApplication>
#include <QShortcut>
#include <QWidget>

namespace {

// The desktop's keys for a standard command, and `key` in any case.
QList<QKeySequence> standardAnd(QKeySequence::StandardKey standard, QKeySequence key)
{
    QList<QKeySequence> keys = QKeySequence::keyBindings(standard);
    if (!keys.contains(key))
        keys.append(key);
    return keys;
}

QList<QKeySequence> ctrl(Qt::Key key) { return {QKeySequence(Qt::CTRL | key)}; }

// The groups of the chart's menu: what goes out of the program, the view, the curve, its history,
// help.
constexpr int Out = 0, View = 1, Curve = 2, History = 3, Help = 4, NotInMenu = -1;

constexpr CommandInfo List[] = {
    //: a command: copy the curve as a table and a picture
    {Command::Copy, "actionCopy", "TForm1", QT_TRANSLATE_NOOP("TForm1", "&Copy"), Out,
     [] { return standardAnd(QKeySequence::Copy, QKeySequence(Qt::CTRL | Qt::Key_C)); }},
    //: the window's command (and context menu item) that saves the chart or its table to a file
    {Command::Save, "actionSave", "SaveAndPrint", QT_TRANSLATE_NOOP("SaveAndPrint", "&Save…"), Out,
     [] { return standardAnd(QKeySequence::Save, QKeySequence(Qt::CTRL | Qt::Key_S)); }},
    //: the window's command (and context menu item) that prints the chart
    {Command::Print, "actionPrint", "SaveAndPrint", QT_TRANSLATE_NOOP("SaveAndPrint", "&Print…"), Out,
     [] { return standardAnd(QKeySequence::Print, QKeySequence(Qt::CTRL | Qt::Key_P)); }},
    //: a command: open the window with the curve's values
    {Command::Values, "actionValues", "TForm1", QT_TRANSLATE_NOOP("TForm1", "&Values"), Out,
     [] { return ctrl(Qt::Key_T); }},
    //: a command: show the chart's axes as set, after a zoom or pan
    {Command::Restore, "actionRestore", "TForm1", QT_TRANSLATE_NOOP("TForm1", "&Restore view"), View,
     [] { return QList<QKeySequence>{QKeySequence(Qt::Key_Home)}; }},
    //: a command: zoom the chart in about its centre
    {Command::ZoomIn, "actionZoomIn", "TForm1", QT_TRANSLATE_NOOP("TForm1", "Zoom &in"), View,
     [] { return QList<QKeySequence>{QKeySequence(QKeySequence::ZoomIn), QKeySequence(Qt::CTRL | Qt::Key_Equal)}; }},
    //: a command: zoom the chart out about its centre
    {Command::ZoomOut, "actionZoomOut", "TForm1", QT_TRANSLATE_NOOP("TForm1", "Zoom &out"), View,
     [] { return QList<QKeySequence>{QKeySequence(QKeySequence::ZoomOut)}; }},
    //: a command: show more of the chart to the left
    {Command::PanLeft, "actionPanLeft", "TForm1", QT_TRANSLATE_NOOP("TForm1", "Pan &left"), NotInMenu,
     [] { return ctrl(Qt::Key_Left); }},
    //: a command: show more of the chart to the right
    {Command::PanRight, "actionPanRight", "TForm1", QT_TRANSLATE_NOOP("TForm1", "Pan &right"), NotInMenu,
     [] { return ctrl(Qt::Key_Right); }},
    //: a command: show more of the chart above
    {Command::PanUp, "actionPanUp", "TForm1", QT_TRANSLATE_NOOP("TForm1", "Pan &up"), NotInMenu,
     [] { return ctrl(Qt::Key_Up); }},
    //: a command: show more of the chart below
    {Command::PanDown, "actionPanDown", "TForm1", QT_TRANSLATE_NOOP("TForm1", "Pan &down"), NotInMenu,
     [] { return ctrl(Qt::Key_Down); }},
    //: menu entry: keep the current curve as a grey reference to compare with
    {Command::Keep, "actionKeep", "KeptCurve", QT_TRANSLATE_NOOP("KeptCurve", "&Keep the curve"), Curve,
     [] { return ctrl(Qt::Key_K); }},
    //: menu entry: opens the dialog that finds P0/P2 for a wanted Tko
    {Command::DesignPoint, "actionDesignPoint", "DesignPointDialog",
     QT_TRANSLATE_NOOP("DesignPointDialog", "&Design point…"), Curve, [] { return ctrl(Qt::Key_D); }},
    //: menu entry: takes the design points the dialog drew off the chart
    {Command::ClearDesignPoints, "actionClearDesignPoints", "DesignPointDialog",
     QT_TRANSLATE_NOOP("DesignPointDialog", "C&lear the design points"), Curve, [] { return QList<QKeySequence>{}; }},
    //: menu entry: opens a small dialog to type P0 and P2, as read off a controller
    {Command::TypeValues, "actionTypeValues", "TypeValuesDialog",
     QT_TRANSLATE_NOOP("TypeValuesDialog", "&Type P0 and P2…"), Curve, [] { return ctrl(Qt::Key_E); }},
    //: menu entry while there is nothing to undo; otherwise "&Undo raise P0"
    {Command::Undo, "actionUndo", "TuningHistory", QT_TRANSLATE_NOOP("TuningHistory", "&Undo"), History,
     [] { return standardAnd(QKeySequence::Undo, QKeySequence(Qt::CTRL | Qt::Key_Z)); }},
    //: menu entry while there is nothing to redo; otherwise "R&edo raise P0"
    {Command::Redo, "actionRedo", "TuningHistory", QT_TRANSLATE_NOOP("TuningHistory", "R&edo"), History,
     [] {
         QList<QKeySequence> keys = standardAnd(QKeySequence::Redo, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
         if (!keys.contains(QKeySequence(Qt::CTRL | Qt::Key_Y)))
             keys.append(QKeySequence(Qt::CTRL | Qt::Key_Y));
         return keys;
     }},
    //: menu entry and F1: opens the list of keys and mouse gestures
    {Command::Help, "actionHelp", "KeysHelp", QT_TRANSLATE_NOOP("KeysHelp", "Keys and &mouse"), Help,
     [] {
         const QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::HelpContents);
         return keys.isEmpty() ? QList<QKeySequence>{QKeySequence(Qt::Key_F1)} : keys;
     }},
    //: what the Menu key and Shift+F10 do, as the keys' help lists it
    {Command::ChartMenu, "actionChartMenu", "ChartMenu", QT_TRANSLATE_NOOP("ChartMenu", "&Menu of the chart"),
     NotInMenu, [] { return QList<QKeySequence>{QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)}; }},
};

// commandInfo() finds a command at its own place in the list
constexpr bool inEnumOrder()
{
    for (std::size_t i = 0; i < std::size(List); ++i)
        if (std::size_t(List[i].command) != i)
            return false;
    return std::size(List) == std::size_t(Command::ChartMenu) + 1;
}
static_assert(inEnumOrder(), "the list holds every command once, in the order of the enum");

}  // namespace

std::span<const CommandInfo> commandList()
{
    return List;
}

const CommandInfo &commandInfo(Command command)
{
    return List[std::size_t(command)];
}

QString commandText(Command command)
{
    const CommandInfo &info = commandInfo(command);
    return QCoreApplication::translate(info.context, info.text);
}

Commands::Commands(QWidget &window)
    : QObject(&window), m_window(window)
{
    setObjectName(QStringLiteral("commands"));
}

Commands &Commands::of(QWidget &window)
{
    if (auto *found = window.findChild<Commands *>(QString(), Qt::FindDirectChildrenOnly))
        return *found;
    return *new Commands(window);   // the window owns it
}

const Commands *Commands::find(const QWidget &window)
{
    return window.findChild<Commands *>(QString(), Qt::FindDirectChildrenOnly);
}

QAction *Commands::add(Command command, std::function<Said()> run, std::function<Said()> unavailable)
{
    const CommandInfo &info = commandInfo(command);
    auto *action = new QAction(commandText(command), &m_window);
    action->setObjectName(QLatin1String(info.objectName));
    action->setShortcuts(info.keys());
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, this, [this, run = std::move(run)] { say(run()); });
    m_window.addAction(action);
    m_actions[std::size_t(command)] = action;
    if (unavailable) {
        // A disabled action's keys are no shortcut at all; these take them meanwhile.
        for (const QKeySequence &key : action->shortcuts()) {
            auto *shortcut = new QShortcut(key, &m_window);
            shortcut->setContext(Qt::WindowShortcut);
            shortcut->setEnabled(!action->isEnabled());
            connect(shortcut, &QShortcut::activated, this, [this, unavailable] { say(unavailable()); });
            connect(action, &QAction::enabledChanged, shortcut, [shortcut](bool enabled) { shortcut->setEnabled(!enabled); });
        }
    }
    return action;
}

void Commands::say(const Said &said) const
{
    if (!said.isEmpty())
        announce(&m_window, said);
}

QAction *Commands::action(Command command) const
{
    return m_actions[std::size_t(command)];
}
