#include "tools/private/viewactions.h"

#include "chart/TChart.h"
#include "form/Unit1.h"
#include "form/accessibility.h"
#include "form/keystate.h"
#include "tools/private/valueswindow.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>

namespace {

// X keycodes (evdev) of the keys a screen reader holds as its modifier: Insert, the keypad's
// Insert (0) and Caps Lock. A screen reader takes them before the program sees them, so only the
// server can say they are down.
constexpr quint32 InsertKeycode = 118, KeypadInsertKeycode = 90, CapsLockKeycode = 66;

// A view moved by a keyboard command: by a tenth of it for a pan, twice or half for a zoom.
constexpr double PanStep = 0.1;
constexpr double ZoomStep = 2;

// Hands a key that a shortcut would take to the focused widget, when the key is the screen
// reader's (ShortcutOverride accepted: the key is delivered as a key press instead).
class ScreenReaderKeys : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ShortcutOverride && screenReaderKey(*static_cast<QKeyEvent *>(event)))
            event->accept();
        return QObject::eventFilter(watched, event);
    }
};

QAction *addAction(TForm1 &form, const char *name, const QString &text, const QList<QKeySequence> &keys)
{
    auto *action = new QAction(text, &form);
    action->setObjectName(QLatin1String(name));
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    form.addAction(action);
    return action;
}

}  // namespace

bool screenReaderKey(const QKeyEvent &event)
{
    if (event.modifiers() & Qt::KeypadModifier)
        return true;
    return anyKeyHeldNow({InsertKeycode, KeypadInsertKeycode, CapsLockKeycode}).value_or(false);
}

void addViewActions(TForm1 &form)
{
    TChart *chart = form.Chart1;
    qApp->installEventFilter(new ScreenReaderKeys(&form));   // removed with the form

    QList<QKeySequence> copyKeys = QKeySequence::keyBindings(QKeySequence::Copy);
    if (!copyKeys.contains(QKeySequence(Qt::CTRL | Qt::Key_C)))
        copyKeys.append(QKeySequence(Qt::CTRL | Qt::Key_C));
    //: a command: copy the curve as a table and a picture
    QAction *copy = addAction(form, "actionCopy", TForm1::tr("&Copy"), copyKeys);
    QObject::connect(copy, &QAction::triggered, &form, [&form, chart] {
        chart->copyToClipboard();
        const TFastLineSeries *live = chart->series(0);
        announce(&form, valuesCopiedText(live ? live->count() : 0));
    });

    //: a command: open the window with the curve's values
    QAction *values = addAction(form, "actionValues", TForm1::tr("&Values"), {QKeySequence(Qt::CTRL | Qt::Key_T)});
    auto window = std::make_shared<QPointer<ValuesWindow>>();
    QObject::connect(values, &QAction::triggered, &form, [&form, chart, window] {
        if (!*window)
            *window = new ValuesWindow(chart, &form);
        (*window)->show();
        (*window)->raise();
        (*window)->activateWindow();
    });
    // after each press (the buttons' handlers are connected first, so the curve is new by then)
    for (TButton *button : {form.sbP0minus, form.sbP0plus, form.sbP2plus, form.sbP2minus}) {
        QObject::connect(button, &QPushButton::clicked, &form, [window] {
            if (*window && (*window)->isVisible())
                (*window)->refresh();
        });
    }

    //: a command: show the chart's axes as set, after a zoom or pan
    QAction *restore = addAction(form, "actionRestore", TForm1::tr("&Restore view"), {QKeySequence(Qt::Key_Home)});
    QObject::connect(restore, &QAction::triggered, chart, &TChart::restoreView);
    //: a command: zoom the chart in about its centre
    QAction *zoomIn = addAction(form, "actionZoomIn", TForm1::tr("Zoom &in"),
                                {QKeySequence(QKeySequence::ZoomIn), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    QObject::connect(zoomIn, &QAction::triggered, chart, [chart] { chart->zoomBy(ZoomStep); });
    //: a command: zoom the chart out about its centre
    QAction *zoomOut = addAction(form, "actionZoomOut", TForm1::tr("Zoom &out"), {QKeySequence(QKeySequence::ZoomOut)});
    QObject::connect(zoomOut, &QAction::triggered, chart, [chart] { chart->zoomBy(1 / ZoomStep); });

    struct Pan {
        const char *name;
        Qt::Key key;
        double fx, fy;
        QString text;
    };
    const Pan pans[] = {
        //: a command: show more of the chart to the left
        {"actionPanLeft", Qt::Key_Left, -PanStep, 0, TForm1::tr("Pan &left")},
        //: a command: show more of the chart to the right
        {"actionPanRight", Qt::Key_Right, PanStep, 0, TForm1::tr("Pan &right")},
        //: a command: show more of the chart above
        {"actionPanUp", Qt::Key_Up, 0, PanStep, TForm1::tr("Pan &up")},
        //: a command: show more of the chart below
        {"actionPanDown", Qt::Key_Down, 0, -PanStep, TForm1::tr("Pan &down")},
    };
    for (const Pan &pan : pans) {
        QAction *action = addAction(form, pan.name, pan.text, {QKeySequence(Qt::CTRL | pan.key)});
        QObject::connect(action, &QAction::triggered, chart, [chart, fx = pan.fx, fy = pan.fy] { chart->panBy(fx, fy); });
    }
}
