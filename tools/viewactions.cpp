#include "tools/private/viewactions.h"

#include "chart/TChart.h"
#include "form/Unit1.h"
#include "form/accessibility.h"
#include "form/keystate.h"
#include "tools/commands.h"
#include "tools/private/valueswindow.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>

namespace {

// A view moved by a keyboard command: by a tenth of it for a pan, twice or half for a zoom.
constexpr double PanStep = 0.1;
constexpr double ZoomStep = 2;

// Hands a key that one of the window's commands would take to the focused widget, when the key
// is the screen reader's (ShortcutOverride accepted: the key is delivered as a key press
// instead). Only such a key costs a question to the X server: a Space or a Tab asks nothing.
class ScreenReaderKeys : public QObject
{
public:
    explicit ScreenReaderKeys(QWidget &window) : QObject(&window), m_window(window) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ShortcutOverride) {
            const auto &key = *static_cast<QKeyEvent *>(event);
            if (takenByACommand(key) && screenReaderKey(key))
                event->accept();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool takenByACommand(const QKeyEvent &key) const
    {
        // Qt's shortcuts take a keypad key for its main keyboard twin
        const QKeySequence pressed(QKeyCombination(key.modifiers() & ~Qt::KeypadModifier, Qt::Key(key.key())));
        for (const QAction *action : m_window.actions())
            for (const QKeySequence &shortcut : action->shortcuts())
                if (pressed.matches(shortcut) == QKeySequence::ExactMatch)
                    return true;
        return false;
    }

    QWidget &m_window;
};

}  // namespace

bool screenReaderKey(const QKeyEvent &event)
{
    if (event.modifiers() & Qt::KeypadModifier)
        return true;
    return screenReaderModifierHeldNow().value_or(false);
}

void addViewActions(TForm1 &form)
{
    TChart *chart = form.Chart1;
    qApp->installEventFilter(new ScreenReaderKeys(form));   // removed with the form
    Commands &commands = Commands::of(form);

    commands.add(Command::Copy, [&form, chart] {
        chart->copyToClipboard();
        const TFastLineSeries *live = chart->series(0);
        announce(&form, valuesCopiedText(live ? live->count() : 0));
    });

    // one window, which follows the curve itself (ValuesWindow)
    auto window = std::make_shared<QPointer<ValuesWindow>>();
    commands.add(Command::Values, [&form, window] {
        if (!*window)
            *window = new ValuesWindow(form, &form);
        (*window)->show();
        (*window)->raise();
        (*window)->activateWindow();
    });

    commands.add(Command::Restore, [chart] { chart->restoreView(); });
    commands.add(Command::ZoomIn, [chart] { chart->zoomBy(ZoomStep); });
    commands.add(Command::ZoomOut, [chart] { chart->zoomBy(1 / ZoomStep); });
    commands.add(Command::PanLeft, [chart] { chart->panBy(-PanStep, 0); });
    commands.add(Command::PanRight, [chart] { chart->panBy(PanStep, 0); });
    commands.add(Command::PanUp, [chart] { chart->panBy(0, PanStep); });
    commands.add(Command::PanDown, [chart] { chart->panBy(0, -PanStep); });
}
