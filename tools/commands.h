// Every command of the window beyond the design, in one typed list: the window's shortcuts, the
// chart's menu (its groups, in their order) and the keys' help (F1) are all made from it, so none
// of them can name a command that isn't there or miss one that is.
//
// Keys are a screen reader's first: no command takes a key of the numeric keypad, nor any key
// while the screen reader's modifier (Insert or Caps Lock) is held down (viewactions.h).
#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QPointer>

#include <array>
#include <functional>
#include <span>

class QAction;
class QWidget;

enum class Command {
    Copy, Save, Print, Values,
    Restore, ZoomIn, ZoomOut, PanLeft, PanRight, PanUp, PanDown,
    Keep, DesignPoint, ClearDesignPoints, TypeValues,
    Undo, Redo,
    Help, ChartMenu,
};

struct CommandInfo {
    Command command;
    const char *objectName;   // the action's, which tests and scripts find it by
    const char *context;      // the text's translation context
    const char *text;         // the menu entry, with its mnemonic
    int menuGroup;            // the chart's menu: groups are parted by separators; -1: not in it
    QList<QKeySequence> (*keys)();
};

// The commands in the chart menu's order; the keys' help lists them in the same order.
std::span<const CommandInfo> commandList();
const CommandInfo &commandInfo(Command command);
// The command's text in the user's language, with its mnemonic.
QString commandText(Command command);

// What a command's run did, to be said to a screen reader user ("Curve kept: P0 20, P2 10"); empty
// when it says nothing then (a dialog it opened speaks for itself, a cancelled Save).
using Said = QString;

// A window's commands: each made once, from the list, as an action of the window (so its keys
// work wherever the window's focus is). What a command says is announced here, in one place
// (form/accessibility.h's announce).
class Commands : public QObject
{
    Q_OBJECT
public:
    // The window's commands, made empty on the first call.
    static Commands &of(QWidget &window);
    static const Commands *find(const QWidget &window);

    // Makes the command's action with its text and keys; `run` is what it does, and returns
    // what to say. `unavailable`, where given, answers the command's keys while its action is
    // disabled (the menu shows it greyed), so that a key is never met with silence: "Nothing
    // to undo".
    QAction *add(Command command, std::function<Said()> run, std::function<Said()> unavailable = {});
    // Says what a command's dialog or window has to say after its run has returned: a dialog's
    // answer, the values window's copy key.
    void say(const Said &said) const;
    // The command's action; null before add() or once deleted.
    QAction *action(Command command) const;

private:
    explicit Commands(QWidget &window);
    QWidget &m_window;
    std::array<QPointer<QAction>, std::size_t(Command::ChartMenu) + 1> m_actions;
};
