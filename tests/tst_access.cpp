// What a screen reader gets from the window, through Qt's accessibility interfaces: a window
// with groups (never a frame inside a frame), names for the four buttons (their captions "<<" and
// ">>" say nothing), the labels that name and show what they change, the new value announced on
// the focused button after every press, and a chart that describes its shape and lists its
// samples as a table. The same seen from outside, over AT-SPI, is atspi_tree.py.
#include "app/TApplication.h"
#include "chart/TChart.h"
#include "chart/scale/localenumbers.h"
#include "chartdriver.h"
#include "curve/curve.h"
#include "form/TGroupBox.h"
#include "form/Unit1.h"
#include "formsuite.h"
#include "testsupport.h"
#include "userlocale.h"

#include <QtTest>
#include <QAccessible>


namespace {

QAccessibleInterface *accessibleOf(QWidget *widget)
{
    return QAccessible::queryAccessibleInterface(widget);
}

QString textOf(QWidget *widget, QAccessible::Text what)
{
    QAccessibleInterface *iface = accessibleOf(widget);
    return iface ? iface->text(what) : QStringLiteral("<no interface>");
}


}  // namespace

class TestAccess : public FormSuite
{
    Q_OBJECT
private slots:
    void buttons_data();
    void buttons();
    void labelsSayTheirText();
    void chartFollowsTheCurve_data();
    void chartFollowsTheCurve();
    void windowAndGroups();
    void labelsNameTheirButtons();
    void pressAnnouncesTheValue_data();
    void pressAnnouncesTheValue();
    void chartListsItsSamples();
    void flatReviewReadsTheFormulaAndTheShape();
    void zoomedTableListsShownSamples();
};

void TestAccess::buttons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::addColumn<int>("step");
    for (const char *p : {"P0", "P2"}) {
        QTest::addRow("lower %s", p)
            << QString("sb%1minus").arg(p)
            << inUsersLocale("Lower %1", "%1 verringern", "Уменьшить %1").arg(p)
            << inUsersLocale("Lowers %1 by one, down to 0, and redraws the curve",
                             "Verringert %1 um eins, aber nicht unter 0, und zeichnet die Kurve neu",
                             "Уменьшает %1 на единицу, но не ниже 0, и перерисовывает кривую").arg(p)
            << -1;
        QTest::addRow("raise %s", p)
            << QString("sb%1plus").arg(p)
            << inUsersLocale("Raise %1", "%1 erhöhen", "Увеличить %1").arg(p)
            << inUsersLocale("Raises %1 by one, up to 50, and redraws the curve",
                             "Erhöht %1 um eins, bis höchstens 50, und zeichnet die Kurve neu",
                             "Увеличивает %1 на единицу, но не выше 50, и перерисовывает кривую").arg(p)
            << 1;
    }
}

void TestAccess::buttons()
{
    QFETCH(QString, button);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QFETCH(int, step);
    auto *b = form->findChild<QPushButton *>(button);
    QVERIFY(b);
    QCOMPARE(accessibleOf(b)->role(), QAccessible::Button);
    QCOMPARE(textOf(b, QAccessible::Name), name);
    QCOMPARE(textOf(b, QAccessible::Description), description);
    // the caption stays what the layout shows
    QVERIFY(b->text() == "<<" || b->text() == ">>");
    // and a screen reader's press works as a click (Qt animates it, so it lands a little later)
    QAccessibleActionInterface *action = accessibleOf(b)->actionInterface();
    QVERIFY(action);
    const int p0 = Unit1::P0, p2 = Unit1::P2;
    action->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(Unit1::P0 + Unit1::P2, p0 + p2 + step);
}

void TestAccess::labelsSayTheirText()
{
    QCOMPARE(textOf(form->lbP0, QAccessible::Name), QStringLiteral("P0=20"));
    QCOMPARE(textOf(form->lbP2, QAccessible::Name), QStringLiteral("P2=10"));
    QTest::mouseClick(form->sbP0plus, Qt::LeftButton);
    QTest::mouseClick(form->sbP2minus, Qt::LeftButton);
    QCOMPARE(textOf(form->lbP0, QAccessible::Name), QStringLiteral("P0=21"));
    QCOMPARE(textOf(form->lbP2, QAccessible::Name), QStringLiteral("P2=9"));
}

void TestAccess::chartFollowsTheCurve_data()
{
    QTest::addColumn<QStringList>("presses");
    QTest::addColumn<QString>("description");
    // the shape in the user's language; whole numbers below 1,000 read alike in all three; the
    // axes' titles in the letters the user's voice reads as words
    const auto described = [](const char *english, const char *german, const char *russian) {
        return inUsersLocale(QString::fromUtf8(english), QString::fromUtf8(german), QString::fromUtf8(russian));
    };
    QTest::newRow("at start") << QStringList{}
        << described("Tko 80 at Tul -40, then falling to 20 at Tul 20",
                     "Tko 80 bei Tul -40, dann fallend auf 20 bei Tul 20",
                     "Тко 80 при Тул -40, затем снижается до 20 при Тул 20");
    QTest::newRow("P0 raised") << QStringList{"sbP0plus"}
        << described("Tko 82 at Tul -40, then falling to 22 at Tul 20",
                     "Tko 82 bei Tul -40, dann fallend auf 22 bei Tul 20",
                     "Тко 82 при Тул -40, затем снижается до 22 при Тул 20");
    QTest::newRow("P2 lowered") << QStringList{"sbP2minus"}
        << described("Tko 74 at Tul -40, then falling to 20 at Tul 19, then Tko 20 up to Tul 20",
                     "Tko 74 bei Tul -40, dann fallend auf 20 bei Tul 19, dann Tko 20 bis Tul 20",
                     "Тко 74 при Тул -40, затем снижается до 20 при Тул 19, затем Тко 20 до Тул 20");
    QTest::newRow("P2 at 0: flat") << QStringList(10, "sbP2minus")
        << described("Tko 20 from Tul -40 to 20", "Tko 20 von Tul -40 bis 20", "Тко 20 от Тул -40 до 20");
    QTest::newRow("P2 at 30: limited") << QStringList(20, "sbP2plus")
        << described("Tko 95 from Tul -40 to -5, then falling to 20 at Tul 20",
                     "Tko 95 von Tul -40 bis -5, dann fallend auf 20 bei Tul 20",
                     "Тко 95 от Тул -40 до -5, затем снижается до 20 при Тул 20");
    QTest::newRow("P0 at 0: limited below") << QStringList(20, "sbP0minus")
        << described("Tko 40 at Tul -40, then falling to 1 at Tul -1, then Tko 1 up to Tul 20",
                     "Tko 40 bei Tul -40, dann fallend auf 1 bei Tul -1, dann Tko 1 bis Tul 20",
                     "Тко 40 при Тул -40, затем снижается до 1 при Тул -1, затем Тко 1 до Тул 20");
}

void TestAccess::chartFollowsTheCurve()
{
    QFETCH(QStringList, presses);
    QFETCH(QString, description);
    for (const QString &name : presses)
        QTest::mouseClick(form->findChild<QPushButton *>(name), Qt::LeftButton);
    QCOMPARE(textOf(form->Chart1, QAccessible::Name),
             inUsersLocale("Heating curve chart", "Diagramm der Heizkurve", "График отопительной кривой"));
    QCOMPARE(textOf(form->Chart1, QAccessible::Description), description);
}

void TestAccess::windowAndGroups()
{
    QAccessibleInterface *window = accessibleOf(form.get());
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("QOR"));
    form->activateWindow();
    QTRY_VERIFY(window->state().active);
    QCOMPARE(accessibleOf(form->Panel1)->role(), QAccessible::Grouping);
    QCOMPARE(accessibleOf(form->GroupBox1)->role(), QAccessible::Grouping);
    // a short name; the formula, drawn as designed, is its description
    QCOMPARE(accessibleOf(form->GroupBox1)->text(QAccessible::Name),
             QCoreApplication::translate("TForm1", "Heating curve formula"));
    QCOMPARE(accessibleOf(form->GroupBox1)->text(QAccessible::Description), form->GroupBox1->title());
    // nothing below the window is a window or a border (both "frame" to AT-SPI), so the window
    // is the buttons' only frame, and it is the active one
    QList<QAccessibleInterface *> todo{window};
    int seen = 0;
    while (!todo.isEmpty()) {
        QAccessibleInterface *iface = todo.takeFirst();
        for (int i = 0; i < iface->childCount(); ++i) {
            QAccessibleInterface *c = iface->child(i);
            QVERIFY(c);
            QVERIFY2(c->role() != QAccessible::Window && c->role() != QAccessible::Border,
                     qPrintable(c->object() ? c->object()->objectName() : c->text(QAccessible::Name)));
            todo << c;
            ++seen;
        }
    }
    QVERIFY(seen >= 4 + 2 + 1);   // buttons, labels, the chart (its values are its text)
}

void TestAccess::labelsNameTheirButtons()
{
    const auto related = [](QWidget *w, QAccessible::Relation r) {
        QStringList names;
        for (const auto &[iface, relation] : accessibleOf(w)->relations(r))
            names << iface->object()->objectName();
        names.sort();
        return names;
    };
    QCOMPARE(related(form->sbP0minus, QAccessible::Label), QStringList{"lbP0"});
    QCOMPARE(related(form->sbP0plus, QAccessible::Label), QStringList{"lbP0"});
    QCOMPARE(related(form->sbP2minus, QAccessible::Label), QStringList{"lbP2"});
    QCOMPARE(related(form->sbP2plus, QAccessible::Controlled), QStringList{"lbP2"});
    QCOMPARE(related(form->lbP0, QAccessible::Labelled), (QStringList{"sbP0minus", "sbP0plus"}));
    QCOMPARE(related(form->lbP2, QAccessible::Controller), (QStringList{"sbP2minus", "sbP2plus"}));
    // the buttons are still called by their own names, not by the label's text
    QCOMPARE(textOf(form->sbP2plus, QAccessible::Name),
             inUsersLocale("Raise P2", "P2 erhöhen", QString::fromUtf8("Увеличить P2")));
}

void TestAccess::pressAnnouncesTheValue_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("presses");
    QTest::addColumn<QStringList>("said");
    QTest::newRow("raise P0") << "sbP0plus" << 2 << QStringList{"P0 21", "P0 22"};
    QTest::newRow("lower P2 to its bound and on") << "sbP2minus" << 12
        << QStringList{"P2 9", "P2 8", "P2 7", "P2 6", "P2 5", "P2 4", "P2 3", "P2 2", "P2 1", "P2 0", "P2 0", "P2 0"};
}

void TestAccess::pressAnnouncesTheValue()
{
    QFETCH(QString, button);
    QFETCH(int, presses);
    QFETCH(QStringList, said);
    auto *b = form->findChild<QPushButton *>(button);
    const QString help = textOf(b, QAccessible::Description);
    // the notice is the window's last child, hidden until there is something to say
    QAccessibleInterface *window = accessibleOf(form.get());
    QAccessibleInterface *notice = window->child(window->childCount() - 1);
    QVERIFY(notice);
    QCOMPARE(notice->role(), QAccessible::Notification);
    QCOMPARE(window->indexOfChild(notice), window->childCount() - 1);
    QCOMPARE(notice->parent(), window);
    QVERIFY(notice->state().invisible);
    // after each press it says the value (atspi_tree.py and the Orca walks hear it over AT-SPI)
    b->setFocus();
    QStringList announced, notices;
    for (int i = 0; i < presses; ++i) {
        QTest::keyClick(b, Qt::Key_Return);
        announced << lastAnnouncement(form.get());
        notices << notice->child(0)->text(QAccessible::Name);   // its text, a label, for braille
    }
    QCOMPARE(announced, said);
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    // said through the notice, shown with its label (Qt 6.8 and later send the text itself)
    QCOMPARE(notices, said);
    QVERIFY(!notice->state().invisible);
    QVERIFY(!notice->child(0)->state().invisible);
#endif
    // the button keeps its own description
    QCOMPARE(textOf(b, QAccessible::Description), help);
}

void TestAccess::chartListsItsSamples()
{
    QAccessibleInterface *chart = accessibleOf(form->Chart1);
    QAccessibleTableInterface *table = chart->tableInterface();
    QVERIFY(table);
    QCOMPARE(table->rowCount(), curve::SampleCount);
    QCOMPARE(table->columnCount(), 2);
    QCOMPARE(table->columnDescription(0), inUsersLocale("Tul", "Tul", "Тул"));
    QCOMPARE(table->columnDescription(1), inUsersLocale("Tko", "Tko", "Тко"));
    const auto cell = [&](int row, int column) { return table->cellAt(row, column)->text(QAccessible::Name); };
    QCOMPARE(cell(0, 0), chart::numberText(-40) + QStringLiteral(" °C"));
    QCOMPARE(cell(0, 1), QStringLiteral("80 °C"));
    QCOMPARE(cell(60, 0), QStringLiteral("20 °C"));
    QCOMPARE(cell(60, 1), QStringLiteral("20 °C"));
    QAccessibleInterface *first = table->cellAt(0, 1);
    QCOMPARE(first->role(), QAccessible::Cell);
    QCOMPARE(first->parent(), chart);
    QCOMPARE(first->tableCellInterface()->rowIndex(), 0);
    QCOMPARE(first->tableCellInterface()->columnIndex(), 1);
    const QList<QAccessibleInterface *> header = first->tableCellInterface()->columnHeaderCells();
    QCOMPARE(header.size(), 1);
    QCOMPARE(header[0]->role(), QAccessible::ColumnHeader);
    QCOMPARE(header[0]->text(QAccessible::Name), QStringLiteral("Тко"));
    // a cell lies by its sample on the screen, and follows the curve
    QVERIFY(QRect(form->Chart1->mapToGlobal(QPoint(0, 0)), form->Chart1->size()).contains(first->rect()));
    // a screen reader's flat review asks every child and every line of text, after every focus
    // change: the chart gives it no text and one child, not a cell each
    QCOMPARE(chart->childCount(), 1);
    QCOMPARE(chart->textInterface(), nullptr);
    QTest::mouseClick(form->sbP0plus, Qt::LeftButton);
    QCOMPARE(cell(0, 1), QStringLiteral("82 °C"));
    QCOMPARE(table->cellAt(0, 1), first);
    QCOMPARE(table->cellAt(61, 0), nullptr);
}

// Zoomed in, the table lists the samples the plot shows and no others.
void TestAccess::zoomedTableListsShownSamples()
{
    TChart *c = form->Chart1;
    chartdriver::showView(*c, {25, 50}, {-10, 7.5});   // the plot's second quarter, both ways
    QVERIFY(c->isZoomed());
    const chart::AxisRange x = c->view().x, y = c->view().y;
    QStringList shown;
    for (const curve::CurveSample &s : expectedSeries(20, 10))
        if (s.Tko >= x.minimum && s.Tko <= x.maximum && s.Tul >= y.minimum && s.Tul <= y.maximum)
            shown << chart::numberText(s.Tul) + QStringLiteral(" °C");
    shown.sort();
    QVERIFY(!shown.isEmpty() && shown.size() < curve::SampleCount);
    QAccessibleTableInterface *table = accessibleOf(c)->tableInterface();
    QStringList listed;
    for (int row = 0; row < table->rowCount(); ++row)
        listed << table->cellAt(row, 0)->text(QAccessible::Name);
    listed.sort();
    QCOMPARE(listed, shown);
}

QTEST_MAIN(TestAccess)
#include "tst_access.moc"

// Flat review reads what lies on the screen, but no box's own name once the box has something
// inside: the formula's title and the chart's shape are lines of their own, where they are drawn.
void TestAccess::flatReviewReadsTheFormulaAndTheShape()
{
    QAccessibleInterface *box = accessibleOf(form->GroupBox1);
    QAccessibleInterface *caption = box->child(box->childCount() - 1);
    QVERIFY(caption);
    QCOMPARE(caption->role(), QAccessible::StaticText);
    QCOMPARE(caption->parent(), box);
    QCOMPARE(box->indexOfChild(caption), box->childCount() - 1);
    // the title as drawn, Tул and Tко by their speech names
    QCOMPARE(caption->text(QAccessible::Name),
             inUsersLocale("Tko", "Tko", "Тко") + "=(((P0-" + inUsersLocale("Tul", "Tul", "Тул") + ")*P2)/10)+P0");
    QVERIFY(!caption->state().invisible);
    // on the title as drawn: at the box's top left, above the rows of buttons. Under Hebrew the
    // application is right to left, as Qt makes it with its Hebrew catalogue loaded, and the
    // designed window stays as designed (the real window: rtl_window.sh)
    if (qEnvironmentVariable("QOR_EXPECT_LOCALE") == QLatin1String("he_IL")) {
        QCOMPARE(QLocale().textDirection(), Qt::RightToLeft);   // the test's own locales were made
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    }
    const auto leftToRightAgain = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
    QCOMPARE(form->GroupBox1->layoutDirection(), Qt::LeftToRight);
    const QPoint boxAt = form->GroupBox1->mapToGlobal(QPoint(0, 0));
    const QRect titleOnScreen = caption->rect();
    QCOMPARE(titleOnScreen.left() - boxAt.x(), TGroupBox::CaptionIndent);
    QVERIFY(titleOnScreen.top() >= boxAt.y());
    QVERIFY(titleOnScreen.bottom() < form->Panel1->mapToGlobal(QPoint(0, 0)).y());
    QCOMPARE(titleOnScreen.width(), form->GroupBox1->fontMetrics().horizontalAdvance(form->GroupBox1->title()));

    // the chart's one line: its name and shape over the whole chart, following the curve
    QAccessibleInterface *chart = accessibleOf(form->Chart1);
    QAccessibleInterface *line = chart->child(0);
    QVERIFY(line);
    QCOMPARE(line->role(), QAccessible::StaticText);
    QCOMPARE(line->parent(), chart);
    QCOMPARE(chart->indexOfChild(line), 0);
    QCOMPARE(line->rect(), QRect(form->Chart1->mapToGlobal(QPoint(0, 0)), form->Chart1->size()));
    const auto expected = [&] {
        return chart->text(QAccessible::Name) + ". " + form->Chart1->describe();
    };
    QCOMPARE(line->text(QAccessible::Name), expected());
    QVERIFY(line->text(QAccessible::Name).startsWith(
        inUsersLocale("Heating curve chart", "Diagramm der Heizkurve", QString::fromUtf8("График отопительной кривой"))));
    const QString before = line->text(QAccessible::Name);
    QTest::mouseClick(form->sbP2plus, Qt::LeftButton);
    QTRY_COMPARE(line->text(QAccessible::Name), expected());
    QVERIFY(line->text(QAccessible::Name) != before);
}
