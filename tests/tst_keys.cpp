// The keyboard's way through the window: which keys reach the window-wide commands and which are
// left to a screen reader (the keypad), zoom, pan and restore by key, the values window with its
// table, copying and what copying says, and the focus mark from the first frame.
#include "app/TApplication.h"
#include "chart/TChart.h"
#include "chart/scale/localenumbers.h"
#include "form/Unit1.h"
#include "testsupport.h"
#include "tools/private/curvevalues.h"
#include "tools/private/designpointdialog.h"
#include "tools/private/keyshelp.h"
#include "tools/private/valueswindow.h"
#include "userlocale.h"

#include <QtTest>
#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleOptionTitleBar>
#include <QLabel>
#include <QTableView>
#include <QTableWidget>

#include <cmath>
#include <memory>

namespace {

// The name of the form's action each key press triggered, in order.
class TriggeredActions
{
public:
    explicit TriggeredActions(QWidget *form)
    {
        for (QAction *action : form->actions())
            QObject::connect(action, &QAction::triggered, form,
                             [this, action] { names << action->objectName(); });
    }
    QStringList names;
};

// WCAG's relative luminance and contrast ratio.
double luminance(QRgb c)
{
    const auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace

class TestKeys : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void keysReachTheirCommands_data();
    void keysReachTheirCommands();
    void noShortcutTakesAKeypadKey();
    void keypadArrowsWithoutScreenReader_data();
    void keypadArrowsWithoutScreenReader();
    void keysMoveTheView();
    void valuesWindowFollowsTheCurve();
    void valuesWindowFollowsEveryChange_data();
    void valuesWindowFollowsEveryChange();
    void valuesWindowShowsHeadersAndTitleWhole_data();
    void valuesWindowShowsHeadersAndTitleWhole();
    void valuesWindowCopies_data();
    void valuesWindowCopies();
    void copyIsAnnounced();
    void tablesNameNoRowHeader_data();
    void tablesNameNoRowHeader();
    void focusMarkFromTheStart();

private:
    ValuesWindow *valuesWindow() const { return form->findChild<ValuesWindow *>(); }
    std::unique_ptr<TForm1> form;
};

void TestKeys::initTestCase()
{
    prepareApplication();
}

void TestKeys::init()
{
    form = showDesignedForm();
    QVERIFY(form);
}

void TestKeys::cleanup()
{
    form.reset();
}

void TestKeys::keysReachTheirCommands_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("action");   // empty: none; the key goes to the focused button
    const int ctrl = Qt::ControlModifier, keypad = Qt::KeypadModifier;
    QTest::newRow("Home") << int(Qt::Key_Home) << 0 << "actionRestore";
    QTest::newRow("keypad 7 (Home): flat review's previous line") << int(Qt::Key_Home) << keypad << "";
    QTest::newRow("Ctrl+Plus") << int(Qt::Key_Plus) << ctrl << "actionZoomIn";
    QTest::newRow("Ctrl+Equal (Plus unshifted)") << int(Qt::Key_Equal) << ctrl << "actionZoomIn";
    QTest::newRow("Ctrl+keypad Plus") << int(Qt::Key_Plus) << (ctrl | keypad) << "";
    QTest::newRow("Ctrl+Minus") << int(Qt::Key_Minus) << ctrl << "actionZoomOut";
    QTest::newRow("Ctrl+keypad Minus") << int(Qt::Key_Minus) << (ctrl | keypad) << "";
    QTest::newRow("Ctrl+Left") << int(Qt::Key_Left) << ctrl << "actionPanLeft";
    QTest::newRow("Ctrl+Right") << int(Qt::Key_Right) << ctrl << "actionPanRight";
    QTest::newRow("Ctrl+Up") << int(Qt::Key_Up) << ctrl << "actionPanUp";
    QTest::newRow("Ctrl+Down") << int(Qt::Key_Down) << ctrl << "actionPanDown";
    QTest::newRow("Ctrl+keypad 4 (Left)") << int(Qt::Key_Left) << (ctrl | keypad) << "";
    QTest::newRow("Left: the buttons' own") << int(Qt::Key_Left) << 0 << "";
    QTest::newRow("Ctrl+C") << int(Qt::Key_C) << ctrl << "actionCopy";
    QTest::newRow("Ctrl+T") << int(Qt::Key_T) << ctrl << "actionValues";
}

void TestKeys::keysReachTheirCommands()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, action);
    TriggeredActions triggered(form.get());
    form->sbP0plus->setFocus();
    QTest::keyClick(form->sbP0plus, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(triggered.names, action.isEmpty() ? QStringList() : QStringList{action});
    if (!(modifiers & Qt::ControlModifier) && action.isEmpty())
        QCOMPARE(QApplication::focusWidget(), key == Qt::Key_Left ? form->sbP0minus : form->sbP0plus);
}

// Every command's keys, whoever adds them: pressed on the keypad, they are the screen reader's.
void TestKeys::noShortcutTakesAKeypadKey()
{
    TriggeredActions triggered(form.get());
    int keys = 0;
    for (QAction *action : form->actions()) {
        for (const QKeySequence &sequence : action->shortcuts()) {
            const QKeyCombination combination = sequence[0];
            QTest::keyClick(form->sbP0minus, combination.key(), combination.keyboardModifiers() | Qt::KeypadModifier);
            ++keys;
        }
    }
    QVERIFY(keys >= 10);
    QCOMPARE(triggered.names, QStringList());
}

// Without a screen reader the keypad's arrows (Num Lock off) move among the buttons as the
// arrows do. (With one, they are flat review's and never move the focus: orca_keys.py, where
// Qt's AT-SPI bridge is live.)
void TestKeys::keypadArrowsWithoutScreenReader_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("focus");
    QTest::newRow("keypad 6 (Right)") << int(Qt::Key_Right) << "sbP2plus";
    QTest::newRow("keypad 4 (Left)") << int(Qt::Key_Left) << "sbP0minus";
}

void TestKeys::keypadArrowsWithoutScreenReader()
{
    QFETCH(int, key);
    QFETCH(QString, focus);
    QVERIFY(!QAccessible::isActive());
    form->sbP0plus->setFocus();
    QTest::keyClick(form->sbP0plus, Qt::Key(key), Qt::KeypadModifier);
    QCOMPARE(QApplication::focusWidget()->objectName(), focus);
}

// In data units, as the chart's view API and the mouse use them.
void TestKeys::keysMoveTheView()
{
    TChart *chart = form->Chart1;
    const auto view = [chart] { return std::pair{chart->view().x, chart->view().y}; };
    const auto designed = view();
    QCOMPARE(designed.first, (chart::AxisRange{0, 100}));
    QCOMPARE(designed.second, (chart::AxisRange{-45, 25}));
    QWidget *focus = form->sbP2plus;
    focus->setFocus();

    QTest::keyClick(focus, Qt::Key_Plus, Qt::ControlModifier);   // twice in, about the centre
    QCOMPARE(view().first, (chart::AxisRange{25, 75}));
    QCOMPARE(view().second, (chart::AxisRange{-27.5, 7.5}));
    QTest::keyClick(focus, Qt::Key_Right, Qt::ControlModifier);  // a tenth of the view
    QCOMPARE(view().first, (chart::AxisRange{30, 80}));
    QTest::keyClick(focus, Qt::Key_Down, Qt::ControlModifier);
    QCOMPARE(view().second, (chart::AxisRange{-31, 4}));
    QTest::keyClick(focus, Qt::Key_Minus, Qt::ControlModifier);  // out again, about the centre
    QCOMPARE(view().first, (chart::AxisRange{5, 105}));
    QCOMPARE(view().second, (chart::AxisRange{-48.5, 21.5}));
    QVERIFY(chart->isZoomed());
    QTest::keyClick(focus, Qt::Key_Home, Qt::KeypadModifier);    // the screen reader's key
    QVERIFY(chart->isZoomed());
    QTest::keyClick(focus, Qt::Key_Home);
    QVERIFY(!chart->isZoomed());
    QCOMPARE(view(), designed);
    QCOMPARE(QApplication::focusWidget(), focus);
    QCOMPARE(Unit1::P0, 20);
    QCOMPARE(Unit1::P2, 10);
}

void TestKeys::valuesWindowFollowsTheCurve()
{
    QTest::keyClick(form->sbP0minus, Qt::Key_T, Qt::ControlModifier);
    ValuesWindow *values = valuesWindow();
    QVERIFY(values);
    QVERIFY(QTest::qWaitForWindowExposed(values));
    QVERIFY(!values->isModal());
    QTableView *table = values->table();
    QCOMPARE(QApplication::focusWidget(), table);
    const QAbstractItemModel *model = table->model();
    QCOMPARE(model->rowCount(), 61);
    QCOMPARE(model->columnCount(), 2);
    QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Тул"));
    QCOMPARE(model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Тко"));
    const auto cell = [model](int row, int column) { return model->index(row, column).data().toString(); };
    // numbers as the user's locale writes them (a German or Russian minus is still "-")
    QCOMPARE(cell(0, 0), chart::numberText(-40));
    QVERIFY(cell(0, 0).endsWith(QStringLiteral("40")));
    QCOMPARE(cell(0, 1), QStringLiteral("80"));
    QCOMPARE(cell(60, 0), QStringLiteral("20"));
    QCOMPARE(values->shapeLine()->text(), form->Chart1->describe(TChart::Words::Shown));
    // the shape is said once, with the window, in the spoken titles; the headers as words too
    QCOMPARE(values->shapeLine()->accessibleName(), form->Chart1->describe(TChart::Words::Spoken));
    QVERIFY(table->accessibleDescription().isEmpty());
    QCOMPARE(model->headerData(0, Qt::Horizontal, Qt::AccessibleTextRole).toString(), form->Chart1->leftAxisSpokenTitle());
    QCOMPARE(model->headerData(1, Qt::Horizontal, Qt::AccessibleTextRole).toString(), form->Chart1->bottomAxisSpokenTitle());
    QVERIFY(table->editTriggers() == QAbstractItemView::NoEditTriggers);

    // a press in the main window, the values window open and the user's place kept
    table->selectRow(5);
    const QString shapeBefore = values->shapeLine()->text();
    QTest::mouseClick(form->sbP0plus, Qt::LeftButton);
    QTRY_COMPARE(cell(0, 1), QStringLiteral("82"));
    QCOMPARE(table->currentIndex().row(), 5);
    QVERIFY(table->selectionModel()->isRowSelected(5, {}));
    QVERIFY(values->shapeLine()->text() != shapeBefore);
    QCOMPARE(values->shapeLine()->text(), form->Chart1->describe(TChart::Words::Shown));

    // Escape closes it; the key opens the same window again
    values->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(values));
    QTest::keyClick(table, Qt::Key_Escape);
    QVERIFY(!values->isVisible());
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    QTest::keyClick(form->sbP0plus, Qt::Key_T, Qt::ControlModifier);
    QCOMPARE(valuesWindow(), values);
    QVERIFY(values->isVisible());
}

// Whatever changes the live or the kept curve, the open values window shows and copies what the
// main window's copy key gives: it follows the curve, not the buttons.
void TestKeys::valuesWindowFollowsEveryChange_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("columns");
    QTest::newRow("P0 raised") << "sbP0plus" << 2;
    QTest::newRow("P2 lowered") << "sbP2minus" << 2;
    QTest::newRow("design point applied") << "design point" << 2;
    QTest::newRow("curve kept") << "keep" << 3;
    QTest::newRow("kept curve forgotten") << "keep twice" << 2;
}

void TestKeys::valuesWindowFollowsEveryChange()
{
    QFETCH(QString, change);
    QFETCH(int, columns);
    QTest::keyClick(form->sbP0minus, Qt::Key_T, Qt::ControlModifier);
    ValuesWindow *values = valuesWindow();
    QVERIFY(values);
    QVERIFY(QTest::qWaitForWindowExposed(values));
    const QString before = values->model()->tableText();
    const auto trigger = [this](const char *name) {
        auto *action = form->findChild<QAction *>(QLatin1String(name));
        QVERIFY(action);
        action->trigger();
    };
    if (change == u"design point") {
        trigger("actionDesignPoint");
        DesignPointDialog *dialog = nullptr;
        QTRY_VERIFY((dialog = form->findChild<DesignPointDialog *>()));
        dialog->tulEdit->setText(QStringLiteral("-14"));
        dialog->tkoEdit->setText(QStringLiteral("60"));
        QVERIFY(dialog->answer());
        QCOMPARE(dialog->answer()->P2, 12);
        dialog->buttons->button(QDialogButtonBox::Ok)->click();
    } else if (change.startsWith(u"keep")) {
        trigger("actionKeep");
        if (change == u"keep twice") {
            QTRY_COMPARE(values->model()->columnCount(), 3);
            trigger("actionKeep");
        }
    } else {
        form->findChild<QPushButton *>(change)->click();
    }
    QTRY_COMPARE(values->model()->tableText(), form->Chart1->tableText());
    QCOMPARE(values->model()->columnCount(), columns);
    if (change != u"keep twice")
        QVERIFY(values->model()->tableText() != before);
    QCOMPARE(values->shapeLine()->text(), form->Chart1->describe(TChart::Words::Shown));
    // the window's own copy key gives the same text
    QGuiApplication::clipboard()->setText(QStringLiteral("nothing copied"));
    QTest::keyClick(values->table(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), form->Chart1->tableText());
}

void TestKeys::valuesWindowShowsHeadersAndTitleWhole_data()
{
    QTest::addColumn<bool>("keptFirst");
    QTest::newRow("the curve kept, then the window opened") << true;
    QTest::newRow("the curve kept while the window is open") << false;
}

// At the window's first size every header is whole, the kept curve's long name too, and so is
// the title (CTest runs this under C, de_DE and ru_RU, whose words are longer): each section at
// least its text's width and the style's margins on both sides, and the window at least as wide
// as the style's title bar needs to show the title beside its buttons.
void TestKeys::valuesWindowShowsHeadersAndTitleWhole()
{
    QFETCH(bool, keptFirst);
    const auto keep = [this] {
        for (int i = 0; i < 3; ++i)
            form->sbP2plus->click();   // P2 13
        form->sbP0plus->click();   // P0 21: two-digit values, as long as any
        form->findChild<QAction *>(QStringLiteral("actionKeep"))->trigger();
        form->sbP0minus->click();   // the curves differ
    };
    if (keptFirst)
        keep();
    QTest::keyClick(form->sbP0minus, Qt::Key_T, Qt::ControlModifier);
    ValuesWindow *values = valuesWindow();
    QVERIFY(values);
    QVERIFY(QTest::qWaitForWindowExposed(values));
    if (!keptFirst)
        keep();
    QHeaderView *header = values->table()->horizontalHeader();
    QTRY_COMPARE(header->count(), 3);
    QVERIFY(values->windowTitle().contains(QStringLiteral("P0=21, P2=13")));

    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    for (int section = 0; section < header->count(); ++section) {
        const QString text = header->model()->headerData(section, Qt::Horizontal).toString();
        const int needed = header->fontMetrics().horizontalAdvance(text) + 2 * margin;
        QVERIFY2(header->sectionSize(section) >= needed,
                 qPrintable(QStringLiteral("\"%1\": %2 px of %3").arg(text).arg(header->sectionSize(section)).arg(needed)));
    }

    QStyleOptionTitleBar bar;
    bar.initFrom(values);
    bar.text = values->windowTitle();
    bar.titleBarFlags = values->windowFlags() | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    bar.subControls = QStyle::SC_All;
    bar.rect = QRect(0, 0, values->width(), values->style()->pixelMetric(QStyle::PM_TitleBarHeight, &bar, values));
    const QRect label = values->style()->subControlRect(QStyle::CC_TitleBar, &bar, QStyle::SC_TitleBarLabel, values);
    const int title = QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(bar.text);
    QVERIFY2(label.width() >= title,
             qPrintable(QStringLiteral("\"%1\": %2 px of %3").arg(bar.text).arg(label.width()).arg(title)));
}

void TestKeys::valuesWindowCopies_data()
{
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<QStringList>("lines");   // after the header
    QTest::newRow("nothing selected: all") << QList<int>{} << QStringList{};
    QTest::newRow("two rows, picked bottom up") << QList<int>{60, 0}
                                                << QStringList{chart::numberText(-40) + "\t80", "20\t20"};
}

void TestKeys::valuesWindowCopies()
{
    QFETCH(QList<int>, selected);
    QFETCH(QStringList, lines);
    QTest::keyClick(form->sbP0minus, Qt::Key_T, Qt::ControlModifier);
    ValuesWindow *values = valuesWindow();
    QVERIFY(values);
    QVERIFY(QTest::qWaitForWindowActive(values));
    QTableView *table = values->table();
    for (int row : selected)
        table->selectionModel()->select(table->model()->index(row, 0),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QGuiApplication::clipboard()->setText(QStringLiteral("nothing copied"));
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    QStringList copied = QGuiApplication::clipboard()->text().split(u'\n');
    QCOMPARE(copied.takeFirst(), QStringLiteral("Тул\tТко: P0=20, P2=10"));
    QCOMPARE(copied.takeLast(), QString());   // every line ends
    if (lines.isEmpty())
        QCOMPARE(copied.join(u'\n') + u'\n', form->Chart1->tableText().section(u'\n', 1));
    else
        QCOMPARE(copied, lines);
    const int count = selected.isEmpty() ? 61 : int(selected.size());
    QCOMPARE(lastAnnouncement(form.get()), valuesCopiedText(count));
}

// Copying from the main window says how much it copied, in the user's language.
void TestKeys::copyIsAnnounced()
{
    QTest::keyClick(form->sbP0minus, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), form->Chart1->tableText());
    QCOMPARE(lastAnnouncement(form.get()),
             inUsersLocale("61 values copied", "61 Werte kopiert", "Скопировано значений: 61"));
    QCOMPARE(valuesCopiedText(1), inUsersLocale("1 value copied", "1 Wert kopiert", "Скопировано значений: 1"));
}

// The values window and the help hide their rows' header; Qt still offers it to a screen
// reader with each cell, so it must name nothing (Orca would show "2 row header" beside a cell).
void TestKeys::tablesNameNoRowHeader_data()
{
    QTest::addColumn<QKeySequence>("key");
    QTest::newRow("values window") << QKeySequence(Qt::CTRL | Qt::Key_T);
    QTest::newRow("keys help") << QKeySequence(Qt::Key_F1);
}

void TestKeys::tablesNameNoRowHeader()
{
    QFETCH(QKeySequence, key);
    QTest::keySequence(form->sbP0minus, key);
    QTableView *table = nullptr;
    if (ValuesWindow *values = valuesWindow())
        table = values->table();
    else if (KeysHelp *help = form->findChild<KeysHelp *>())
        table = help->table;
    QVERIFY(table);
    QVERIFY(table->verticalHeader()->isHidden());
    QAccessibleInterface *view = QAccessible::queryAccessibleInterface(table);
    QVERIFY(view && view->tableInterface());
    // the header cells come new from Qt, each to be owned by its cache: their names, then gone
    const auto names = [](const QList<QAccessibleInterface *> &headers) {
        QStringList texts;
        for (QAccessibleInterface *header : headers) {
            const QAccessible::Id id = QAccessible::registerAccessibleInterface(header);
            texts << header->text(QAccessible::Name);
            QAccessible::deleteAccessibleInterface(id);
        }
        return texts;
    };
    for (int row : {0, 1, table->model()->rowCount() - 1}) {
        QAccessibleInterface *cell = view->tableInterface()->cellAt(row, 0);
        QVERIFY(cell && cell->tableCellInterface());
        const QStringList rowHeaders = names(cell->tableCellInterface()->rowHeaderCells());
        QVERIFY2(std::all_of(rowHeaders.begin(), rowHeaders.end(), [](const QString &n) { return n.isEmpty(); }),
                 qPrintable(QStringLiteral("row %1: %2").arg(row).arg(rowHeaders.join(u','))));
        // the column's header is still there to be said
        const QStringList columnHeaders = names(cell->tableCellInterface()->columnHeaderCells());
        QVERIFY(columnHeaders.size() == 1 && !columnHeaders.first().isEmpty());
    }
}

// The focused button shows a mark at start, at least 3:1 against an unfocused button's border;
// a button's pixels without the focus are the same whether it had it before or not.
void TestKeys::focusMarkFromTheStart()
{
    QCOMPARE(QApplication::focusWidget(), form->sbP0minus);
    const auto image = [](QWidget *w) { return w->grab().toImage(); };
    const QImage focused = image(form->sbP0minus), unfocused = image(form->sbP2minus);
    QCOMPARE(focused.size(), unfocused.size());
    const int middle = focused.height() / 2;
    for (int x : {0, 1}) {
        const double ratio = contrast(focused.pixel(x, middle), unfocused.pixel(0, middle));
        QVERIFY2(ratio >= 3, qPrintable(QString("column %1: %2:1").arg(x).arg(ratio)));
    }
    QVERIFY(focused != unfocused);

    QTest::keyClick(form->sbP0minus, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form->sbP0plus);
    QCOMPARE(image(form->sbP0minus), unfocused);   // both "<<", both unfocused
    QVERIFY(image(form->sbP0plus) != image(form->sbP2plus));
}

int main(int argc, char **argv)
{
    TApplication app(argc, argv);
    TestKeys test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_keys.moc"
