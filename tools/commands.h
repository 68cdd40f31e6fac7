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

// A window's commands: each made once, from the list, as an action of the window (so its keys
// work wherever the window's focus is).
class Commands : public QObject
{
    Q_OBJECT
public:
    // The window's commands, made empty on the first call.
    static Commands &of(QWidget &window);
    static const Commands *find(const QWidget &window);

    // Makes the command's action with its text and keys; `run` is what it does.
    QAction *add(Command command, std::function<void()> run);
    // The command's action; null before add() or once deleted.
    QAction *action(Command command) const;

private:
    explicit Commands(QWidget &window);
    QWidget &m_window;
    std::array<QPointer<QAction>, std::size_t(Command::ChartMenu) + 1> m_actions;
};
