// Undo and redo of P0/P2, and typing them: every change of the values is one step whatever made
// it (a press, the design point, typed values), a change of the kept curve is none, an undo
// tunes the window as a press does, and typed values give the window that presses to the same
// values give. Then sequences as users make them across the tools (a window or menu opened and
// closed, then a press; a redo, then a press; a preview cancelled...), each followed by what
// every view shows: the labels, the chart's series, the values window, the copy and what is
// announced.
#include "app/TApplication.h"
#include "chart/TChart.h"
#include "form/Unit1.h"
#include "testsupport.h"
#include "chart/TFastLineSeries.h"
#include "tools/private/curvevalues.h"
#include "tools/private/designpointdialog.h"
#include "tools/private/keyshelp.h"
#include "tools/private/typevaluesdialog.h"
#include "tools/private/valueswindow.h"

#include <QtTest>
#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>

#include <memory>

namespace {

QAction *action(TForm1 &form, const char *name)
{
    return form.findChild<QAction *>(QLatin1String(name));
}

// Types p0 and p2 into the dialog as a user does (into the focused field, Tab to the next) and
// presses OK (Return).
bool typeValues(TForm1 &form, int p0, int p2)
{
    action(form, "actionTypeValues")->trigger();
    auto *dialog = form.findChild<TypeValuesDialog *>();
    if (!dialog || !QTest::qWaitFor([dialog] { return dialog->isAncestorOf(QApplication::focusWidget()); }))
        return false;
    for (int value : {p0, p2}) {
        QWidget *field = QApplication::focusWidget();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, QString::number(value));
        QTest::keyClick(field, value == p0 ? Qt::Key_Tab : Qt::Key_Return);
    }
    if (!QTest::qWaitFor([&] { return !form.findChild<TypeValuesDialog *>(); }))
        return false;
    form.activateWindow();   // as a window manager gives the focus back
    return QTest::qWaitForWindowActive(&form);
}

void applyDesignPoint(TForm1 &form, const char *tul, const char *tko)
{
    action(form, "actionDesignPoint")->trigger();
    DesignPointDialog *dialog = nullptr;
    QTRY_VERIFY((dialog = form.findChild<DesignPointDialog *>()));
    dialog->tulEdit->setText(QLatin1String(tul));
    dialog->tkoEdit->setText(QLatin1String(tko));
    QVERIFY(dialog->answer());
    dialog->buttons->button(QDialogButtonBox::Ok)->click();
}


// Gives the window the focus back after a window of its own closed, as a window manager does.
bool backToTheWindow(TForm1 &form)
{
    form.activateWindow();
    return QTest::qWaitForWindowActive(&form);
}

// A key as the user presses it, to whatever has the focus.
void press(const QKeySequence &key)
{
    QTest::keySequence(QApplication::focusWidget(), key);
}

// One step of a sequence, as the user takes it: "P0+" and the like press a button by the
// keyboard; "Ctrl+Z", "Ctrl+K"... are keys; "menu", "help", "values" open a window or menu by
// its key and "close values" closes the values window with Escape; "design TUL TKO Enter|Escape"
// fills the design point's dialog (its answer previewed) and applies or cancels it; "type P0 P2"
// and "type P0" type into the typed values' dialog and press Enter.
void takeStep(TForm1 &form, const QString &step)
{
    const QStringList words = step.split(u' ');
    static const QMap<QString, const char *> buttons{
        {"P0+", "sbP0plus"}, {"P0-", "sbP0minus"}, {"P2+", "sbP2plus"}, {"P2-", "sbP2minus"}};
    if (buttons.contains(step)) {
        auto *button = form.findChild<QPushButton *>(QLatin1String(buttons.value(step)));
        button->setFocus(Qt::TabFocusReason);
        QTest::keyClick(button, Qt::Key_Space);
    } else if (step == u"menu") {
        press(QKeySequence(Qt::SHIFT | Qt::Key_F10));
        QMenu *menu = nullptr;
        QTRY_VERIFY((menu = form.findChild<QMenu *>(QStringLiteral("chartMenu"))) && menu->isVisible());
        QTest::keyClick(menu, Qt::Key_Escape);
        QTRY_VERIFY(!menu->isVisible());
        // (the offscreen platform activates the menu's window late, after it closed; a desktop
        // gives the main window its focus back)
        settle();
        QVERIFY(backToTheWindow(form));
    } else if (step == u"help") {
        press(QKeySequence(Qt::Key_F1));
        KeysHelp *help = nullptr;
        QTRY_VERIFY((help = form.findChild<KeysHelp *>()) && help->isVisible());
        QTest::keyClick(help, Qt::Key_Escape);
        QTRY_VERIFY(!form.findChild<KeysHelp *>());
        QVERIFY(backToTheWindow(form));
    } else if (step == u"values") {
        press(QKeySequence(Qt::CTRL | Qt::Key_T));
        ValuesWindow *values = nullptr;
        QTRY_VERIFY((values = form.findChild<ValuesWindow *>()) && values->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(values));
    } else if (step == u"close values") {
        ValuesWindow *values = form.findChild<ValuesWindow *>();
        QVERIFY(values && values->isVisible());
        QTest::keyClick(values->table(), Qt::Key_Escape);
        QVERIFY(!values->isVisible());
        QVERIFY(backToTheWindow(form));
    } else if (words.first() == u"design") {
        press(QKeySequence(Qt::CTRL | Qt::Key_D));
        DesignPointDialog *dialog = nullptr;
        QTRY_VERIFY((dialog = form.findChild<DesignPointDialog *>()));
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        dialog->secondPoint->setChecked(false);
        for (QLineEdit *edit : {dialog->tulEdit, dialog->tkoEdit})
            edit->clear();
        QTest::keyClicks(dialog->tulEdit, words.at(1));
        QTest::keyClicks(dialog->tkoEdit, words.at(2));
        QVERIFY(dialog->answer());   // previewed on the chart
        QTest::keyClick(dialog->tkoEdit, words.at(3) == u"Enter" ? Qt::Key_Return : Qt::Key_Escape);
        QTRY_VERIFY(!form.findChild<DesignPointDialog *>());
        QVERIFY(backToTheWindow(form));
    } else if (words.first() == u"type") {
        press(QKeySequence(Qt::CTRL | Qt::Key_E));
        TypeValuesDialog *dialog = nullptr;
        QTRY_VERIFY((dialog = form.findChild<TypeValuesDialog *>()));
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        QTRY_VERIFY(dialog->isAncestorOf(QApplication::focusWidget()));
        // the first value's field has the focus; Ctrl+A, the value, Tab to the next
        for (int i = 1; i < words.size(); ++i) {
            press(QKeySequence::SelectAll);
            QTest::keyClicks(QApplication::focusWidget(), words.at(i));
            if (i + 1 < words.size())
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        settle();
        if (form.findChild<TypeValuesDialog *>())   // refused: the user gives up
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!form.findChild<TypeValuesDialog *>());
        QVERIFY(backToTheWindow(form));
    } else {
        const QKeySequence key(step);
        QVERIFY2(!key.isEmpty() && key.count() == 1, qPrintable(step));
        press(key);
    }
}

}  // namespace

class TestHistory : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { prepareApplication(); }
    void init();
    void cleanup() { form.reset(); }

    void everyChangeIsOneStep_data();
    void everyChangeIsOneStep();
    void keepingIsNoStep();
    void undoTunesAsAPress();
    void undoAndRedoEndTheRun_data();
    void undoAndRedoEndTheRun();
    void typedValuesAreThePresses();
    void typedValuesKeepTheirBounds();
    void sequences_data();
    void sequences();

private:
    std::unique_ptr<TForm1> form;
};

void TestHistory::init()
{
    form = showDesignedForm();
    QVERIFY(form);
}

void TestHistory::everyChangeIsOneStep_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("p0");
    QTest::addColumn<int>("p2");
    QTest::addColumn<QString>("undoText");
    QTest::newRow("P0 raised") << "sbP0plus" << 21 << 10 << "&Undo raise P0";
    QTest::newRow("P0 lowered") << "sbP0minus" << 19 << 10 << "&Undo lower P0";
    QTest::newRow("P2 raised") << "sbP2plus" << 20 << 11 << "&Undo raise P2";
    QTest::newRow("P2 lowered") << "sbP2minus" << 20 << 9 << "&Undo lower P2";
    QTest::newRow("design point") << "design point" << 20 << 12 << "&Undo design point";
    QTest::newRow("typed values") << "typed" << 23 << 14 << "&Undo typed values";
}

void TestHistory::everyChangeIsOneStep()
{
    QFETCH(QString, change);
    QFETCH(int, p0);
    QFETCH(int, p2);
    QFETCH(QString, undoText);
    QAction *undo = action(*form, "actionUndo");
    QAction *redo = action(*form, "actionRedo");
    QVERIFY(!undo->isEnabled());
    QCOMPARE(undo->text(), QStringLiteral("&Undo"));
    const QString before = form->Chart1->tableText();
    // the redo key with nothing to redo is answered, not met with silence
    QTest::keyClick(form->sbP0minus, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(lastAnnouncement(form.get()), QStringLiteral("Nothing to redo"));

    if (change == u"design point")
        applyDesignPoint(*form, "-14", "60");
    else if (change == u"typed")
        QVERIFY(typeValues(*form, 23, 14));
    else
        form->findChild<QPushButton *>(change)->click();
    QCOMPARE(Unit1::P0, p0);
    QCOMPARE(Unit1::P2, p2);
    const QString after = form->Chart1->tableText();
    QTRY_VERIFY(undo->isEnabled());
    QCOMPARE(undo->text(), undoText);

    // Ctrl+Z from the focused button: the values, the labels and the curve of before, and it
    // says what it undid
    const QString step = undoText.mid(QStringLiteral("&Undo ").size());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(lastAnnouncement(form.get()), QStringLiteral("Undone: %1. P0 20, P2 10").arg(step));
    QCOMPARE(Unit1::P0, 20);
    QCOMPARE(Unit1::P2, 10);
    QCOMPARE(form->lbP0->text(), QStringLiteral("P0=20"));
    QCOMPARE(form->lbP2->text(), QStringLiteral("P2=10"));
    QCOMPARE(form->Chart1->tableText(), before);
    QTRY_VERIFY(!undo->isEnabled());
    QVERIFY(redo->isEnabled());
    // both redo keys take it again
    for (const QKeySequence &key : {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)}) {
        QTest::keySequence(QApplication::focusWidget(), key);
        QCOMPARE(lastAnnouncement(form.get()), QStringLiteral("Redone: %1. P0 %2, P2 %3").arg(step).arg(p0).arg(p2));
        QCOMPARE(Unit1::P0, p0);
        QCOMPARE(Unit1::P2, p2);
        QCOMPARE(form->Chart1->tableText(), after);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Unit1::P0, 20);
    }
    // an undone step waits for nothing: the window's own change signal records nothing new
    QTest::qWait(0);
    QCoreApplication::processEvents();
    QVERIFY(!undo->isEnabled());
    form->activateWindow();   // (the dialogs' rows closed a window of their own)
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    QTest::keyClick(form->sbP0minus, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(lastAnnouncement(form.get()), QStringLiteral("Nothing to undo"));
    QCOMPARE(Unit1::P0, 20);
}

// Keeping and forgetting a curve changes no value: nothing to undo.
void TestHistory::keepingIsNoStep()
{
    QAction *keep = action(*form, "actionKeep");
    keep->trigger();
    keep->trigger();
    QCoreApplication::processEvents();
    QVERIFY(!action(*form, "actionUndo")->isEnabled());
}

// Presses of one button in a row are one step, however fast they came; an undo relabels,
// sweeps and repaints once, and says the values, as one press does.
void TestHistory::undoTunesAsAPress()
{
    QAction *undo = action(*form, "actionUndo");
    form->sbP0plus->click();
    settle();
    form->sbP2plus->click();
    settle();
    form->sbP2plus->click();
    form->sbP2plus->click();   // without the event loop between: the same run
    QTRY_COMPARE(undo->text(), QStringLiteral("&Undo raise P2"));
    const int paints = paintsCausedBy(*form->Chart1, [&] { undo->trigger(); });
    QCOMPARE(paints, 1);
    QCOMPARE(Unit1::P2, 10);
    QCOMPARE(form->lbP2->text(), QStringLiteral("P2=10"));
    QCOMPARE(lastAnnouncement(form.get()), QStringLiteral("Undone: raise P2. P0 21, P2 10"));
    QTRY_COMPARE(undo->text(), QStringLiteral("&Undo raise P0"));
    undo->trigger();
    QCOMPARE(Unit1::P0, 20);
    QTRY_VERIFY(!undo->isEnabled());
}

// As in an editor, an undo or a redo ends the run of presses: the next press is a step of its
// own, and the presses after it a run again.
void TestHistory::undoAndRedoEndTheRun_data()
{
    QTest::addColumn<QStringList>("steps");   // a button's name, "undo" or "redo"
    QTest::addColumn<int>("p0");              // after the steps and one more undo
    QTest::addColumn<int>("p2");
    QTest::newRow("a press after a redo") << QStringList{"sbP0plus", "sbP0plus", "undo", "redo", "sbP0plus"} << 22 << 10;
    QTest::newRow("presses after a redo") << QStringList{"sbP0plus", "undo", "redo", "sbP0plus", "sbP0plus"} << 21 << 10;
    QTest::newRow("a press after an undo of another run")
        << QStringList{"sbP0plus", "sbP0plus", "sbP2plus", "undo", "sbP0plus"} << 22 << 10;
}

void TestHistory::undoAndRedoEndTheRun()
{
    QFETCH(QStringList, steps);
    for (const QString &step : steps) {
        if (step == u"undo")
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
        else if (step == u"redo")
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        else
            form->findChild<QPushButton *>(step)->click();
        settle();
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    QTEST(Unit1::P0, "p0");
    QTEST(Unit1::P2, "p2");
}

// Typed 23 and 14: the same window, pixel for pixel, as three presses of P0's >> and four of
// P2's >>, and one repaint.
void TestHistory::typedValuesAreThePresses()
{
    const int paints = paintsCausedBy(*form->Chart1, [&] { QVERIFY(typeValues(*form, 23, 14)); });
    QCOMPARE(paints, 1);
    std::unique_ptr<TForm1> pressed = showDesignedForm();
    QVERIFY(pressed);
    for (int i = 0; i < 3; ++i)
        pressed->sbP0plus->click();
    for (int i = 0; i < 4; ++i)
        pressed->sbP2plus->click();
    QCOMPARE(form->lbP0->text(), pressed->lbP0->text());
    QCOMPARE(form->lbP2->text(), pressed->lbP2->text());
    QCOMPARE(form->Chart1->tableText(), pressed->Chart1->tableText());
    // each as the active window, the focus on the same button
    QImage images[2];
    for (TForm1 *window : {form.get(), pressed.get()}) {
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        window->sbP0minus->setFocus();
        settle();
        images[window == pressed.get()] = window->grab().toImage();
    }
    QVERIFY(images[0] == images[1]);
}

// A value beyond the bounds is kept as typed and refused, not cut to fit; Escape then changes
// nothing.
void TestHistory::typedValuesKeepTheirBounds()
{
    action(*form, "actionTypeValues")->trigger();
    auto *dialog = form->findChild<TypeValuesDialog *>();
    QVERIFY(dialog);
    QTRY_VERIFY(dialog->isAncestorOf(QApplication::focusWidget()));
    auto *p0 = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    QVERIFY(p0);
    QCOMPARE(p0->text(), QStringLiteral("20"));   // the values shown now
    QTest::keyClick(p0, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(p0, QStringLiteral("99"));
    QCOMPARE(p0->text(), QStringLiteral("99"));
    QVERIFY(!dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->isEnabled());
    QTest::keyClick(dialog, Qt::Key_Escape);
    QTRY_VERIFY(!form->findChild<TypeValuesDialog *>());
    QCOMPARE(Unit1::P0, 20);   // cancelled: nothing changed, nothing to undo
    QVERIFY(!action(*form, "actionUndo")->isEnabled());
}


// Each tool works alone; these are the second steps where faults hide. After the steps, every
// view shows the same P0 and P2: the labels, the live series, the kept one, the design points'
// rings (and no preview left), the values window when open, the copy key's text; and the last
// announcement is the expected one. (Offscreen, Qt sends screen readers nothing: that an
// announcement reaches one with its text after the menu is the Orca walks' to hear.)
void TestHistory::sequences_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("p0");
    QTest::addColumn<int>("p2");
    QTest::addColumn<QString>("kept");        // the kept curve's name; empty: none
    QTest::addColumn<int>("rings");           // design points shown
    QTest::addColumn<QString>("announced");   // the last announcement('s end); empty: not looked at

    // a redo ends the run, as an editor's does: the press after it is a step of its own
    QTest::newRow("redo then press") << QStringList{"P0+", "P0+", "Ctrl+Z", "Ctrl+Shift+Z", "P0+", "Ctrl+Z"}
                                     << 22 << 10 << "" << 0 << "P0 22, P2 10";
    QTest::newRow("undo then another button") << QStringList{"P0+", "P0+", "Ctrl+Z", "P2+", "Ctrl+Z"}
                                               << 20 << 10 << "" << 0 << "P0 20, P2 10";
    // a value out of range is refused, not cut to its first digit
    QTest::newRow("typed value altered on Enter") << QStringList{"type 51"} << 20 << 10 << "" << 0 << "";
    QTest::newRow("typed values, then a press") << QStringList{"type 23 14", "P2-"} << 23 << 13 << "" << 0
                                                << "P2 13";
    // the menu opened and closed first: the press is still said, with its text
    QTest::newRow("menu then press") << QStringList{"menu", "P0+"} << 21 << 10 << "" << 0 << "P0 21";
    QTest::newRow("menu then Ctrl+K") << QStringList{"menu", "Ctrl+K"} << 20 << 10 << "kept: P0=20, P2=10" << 0
                                      << "Curve kept: P0 20, P2 10";
    QTest::newRow("menu then Ctrl+D") << QStringList{"menu", "design -14 60 Enter"} << 20 << 12 << "" << 1
                                      << "P0 20, P2 12";
    QTest::newRow("help then press") << QStringList{"help", "P2+"} << 20 << 11 << "" << 0 << "P2 11";
    QTest::newRow("values window closed, then press and Ctrl+K")
        << QStringList{"values", "close values", "P0-", "Ctrl+K"} << 19 << 10 << "kept: P0=19, P2=10" << 0
        << "Curve kept: P0 19, P2 10";
    QTest::newRow("Cancel after a preview") << QStringList{"design -14 60 Escape"} << 20 << 10 << "" << 0 << "";
    QTest::newRow("Cancel after an applied point") << QStringList{"design -14 60 Enter", "design -20 80 Escape"}
                                                   << 20 << 12 << "" << 0 << "";
    QTest::newRow("undo across a design point and typed values")
        << QStringList{"P2+", "design -14 60 Enter", "type 23 14", "Ctrl+Z", "Ctrl+Z", "Ctrl+Shift+Z"}
        << 20 << 12 << "" << 1 << "P0 20, P2 12";
    QTest::newRow("kept curve across undo") << QStringList{"Ctrl+K", "P0+", "Ctrl+K", "Ctrl+K", "Ctrl+Z"}
                                            << 20 << 10 << "kept: P0=21, P2=10" << 0 << "P0 20, P2 10";
    QTest::newRow("values window open across every kind of change")
        << QStringList{"values", "P0+", "P2-", "design -14 60 Enter", "Ctrl+K", "type 23 14", "Ctrl+Z",
                       "Ctrl+Shift+Z"}
        << 23 << 14 << "kept: P0=21, P2=11" << 1 << "P0 23, P2 14";   // one point: P0 stays
}

void TestHistory::sequences()
{
    QFETCH(QStringList, steps);
    QFETCH(int, p0);
    QFETCH(int, p2);
    QFETCH(QString, kept);
    QFETCH(int, rings);
    QFETCH(QString, announced);

    for (const QString &step : steps) {
        takeStep(*form, step);
        if (QTest::currentTestFailed())
            return;
        settle();
    }

    QCOMPARE(Unit1::P0, p0);
    QCOMPARE(Unit1::P2, p2);
    QCOMPARE(form->lbP0->text(), QStringLiteral("P0=%1").arg(p0));
    QCOMPARE(form->lbP2->text(), QStringLiteral("P2=%1").arg(p2));
    TChart &chart = *form->Chart1;
    const std::vector<curve::CurveSample> expected = expectedSeries(p0, p2);
    const std::vector<TChartPoint> &live = chart.series(0)->points();
    QCOMPARE(live.size(), expected.size());
    for (std::size_t i = 0; i < live.size(); ++i) {
        QCOMPARE(live[i].x, double(expected[i].Tko));
        QCOMPARE(live[i].y, double(expected[i].Tul));
    }
    const TFastLineSeries *reference = chart.referenceSeries();
    QCOMPARE(reference ? reference->title() : QString(), kept);
    // the rest: the design points' rings, and nothing else drawn (no preview left behind)
    int ringsShown = 0, others = 0;
    for (int i = 1; i < chart.seriesCount(); ++i) {
        const TFastLineSeries *series = chart.series(i);
        if (series == reference)
            continue;
        (series->markerSize() > 0 ? ringsShown : others) += series->count();
    }
    QCOMPARE(ringsShown, rings);
    QCOMPARE(others, 0);
    if (const ValuesWindow *values = form->findChild<ValuesWindow *>(); values && values->isVisible()) {
        QCOMPARE(values->model()->tableText(), chart.tableText());
        QCOMPARE(values->shapeLine()->text(), chart.describe(TChart::Words::Shown));
    }
    // (an undo may say what it undid before the values)
    if (!announced.isEmpty())
        QVERIFY2(lastAnnouncement(form.get()).endsWith(announced), qPrintable(lastAnnouncement(form.get())));
    QGuiApplication::clipboard()->setText(QStringLiteral("nothing copied"));
    press(QKeySequence::Copy);
    QCOMPARE(QGuiApplication::clipboard()->text(), chart.tableText());
}

QTEST_MAIN(TestHistory)
#include "tst_history.moc"
