// Undo and redo of P0/P2, and typing them: every change of the values is one step whatever made
// it (a press, the design point, typed values), a change of the kept curve is none, an undo
// tunes the window as a press does, and typed values give the window that presses to the same
// values give.
#include "app/TApplication.h"
#include "chart/TChart.h"
#include "form/Unit1.h"
#include "testsupport.h"
#include "tools/private/designpointdialog.h"
#include "tools/private/typevaluesdialog.h"

#include <QtTest>
#include <QAction>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>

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

    // Ctrl+Z from the focused button: the values, the labels and the curve of before
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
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
    QCOMPARE(lastAnnouncement(form.get()), QStringLiteral("P0 21, P2 10"));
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

QTEST_MAIN(TestHistory)
#include "tst_history.moc"
