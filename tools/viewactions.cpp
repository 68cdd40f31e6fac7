#include "tools/private/viewactions.h"

#include "chart/TChart.h"
#include "form/Unit1.h"
#include "form/keystate.h"
#include "tools/commands.h"
#include "chart/scale/localenumbers.h"
#include "tools/private/valueswindow.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>

namespace {

// A view moved by a keyboard command: by a tenth of it for a pan, twice or half for a zoom.
constexpr double PanStep = 0.1;
constexpr double ZoomStep = 2;

struct ViewActions {
    Q_DECLARE_TR_FUNCTIONS(ViewActions)
};

// What a screen reader says of the view after a keyboard zoom or pan: the ranges it shows.
QString viewText(const chart::View &view)
{
    //: the chart's view for a screen reader: outdoor (Tul) and circuit (Tko) temperature ranges,
    //: "Tul −27.5 to 7.5, Tko 25 to 75"; Tul and Tko as speech says them (ru: Тул, Тко)
    return ViewActions::tr("Tul %1 to %2, Tko %3 to %4")
        .arg(chart::numberText(view.y.minimum), chart::numberText(view.y.maximum),
             chart::numberText(view.x.minimum), chart::numberText(view.x.maximum));
}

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

    commands.add(Command::Copy, [chart] {
        chart->copyToClipboard();
        const TFastLineSeries *live = chart->series(0);
        return valuesCopiedText(live ? live->count() : 0);
    });

    // one window, which follows the curve itself (ValuesWindow)
    auto window = std::make_shared<QPointer<ValuesWindow>>();
    commands.add(Command::Values, [&form, window] {
        if (!*window)
            *window = new ValuesWindow(form, &form);
        (*window)->show();
        (*window)->raise();
        (*window)->activateWindow();
        return Said();   // the window speaks for itself
    });

    commands.add(Command::Restore, [chart] {
        chart->restoreView();
        //: said after Home put the chart's axes back as set
        return ViewActions::tr("View restored");
    });
    const auto zoom = [chart](double factor) {
        return [chart, factor] {
            chart->zoomBy(factor);
            //: said after a zoom in by key; %1 the view, "Tul −27.5 to 7.5, Tko 25 to 75"
            const QString in = ViewActions::tr("Zoomed in: %1");
            //: said after a zoom out by key; %1 the view
            const QString out = ViewActions::tr("Zoomed out: %1");
            return (factor > 1 ? in : out).arg(viewText(chart->view()));
        };
    };
    commands.add(Command::ZoomIn, zoom(ZoomStep));
    commands.add(Command::ZoomOut, zoom(1 / ZoomStep));
    const auto pan = [chart](double fx, double fy) {
        return [chart, fx, fy] {
            chart->panBy(fx, fy);
            //: said after the chart's view was moved by a key; %1 the view
            return ViewActions::tr("Moved: %1").arg(viewText(chart->view()));
        };
    };
    commands.add(Command::PanLeft, pan(-PanStep, 0));
    commands.add(Command::PanRight, pan(PanStep, 0));
    commands.add(Command::PanUp, pan(0, PanStep));
    commands.add(Command::PanDown, pan(0, -PanStep));
}
