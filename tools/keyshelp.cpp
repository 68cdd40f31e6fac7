#include "tools/private/keyshelp.h"

#include "form/Unit1.h"
#include "form/accessibility.h"
#include "tools/commands.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

QList<HelpRow> keysAndMouseRows(const QWidget &form)
{
    const auto keyText = [](const QKeySequence &key) { return key.toString(QKeySequence::NativeText); };
    QList<HelpRow> rows;
    const Commands *commands = Commands::find(form);
    for (const CommandInfo &info : commandList()) {
        const QAction *action = commands ? commands->action(info.command) : nullptr;
        if (!action || action->shortcuts().isEmpty())
            continue;
        QStringList keys;
        for (const QKeySequence &key : action->shortcuts())
            keys << keyText(key);
        QString does = action->text();
        does.remove(QLatin1Char('&')).remove(QChar(0x2026));
        rows << HelpRow{keys.join(QStringLiteral(", ")), does};
    }
    const QString tabs = keyText(Qt::Key_Tab) + QStringLiteral(", ") + keyText(Qt::SHIFT | Qt::Key_Tab);
    const QString presses = keyText(Qt::Key_Space) + QStringLiteral(", ") + keyText(Qt::Key_Return);
    //: keys help: what Tab and Shift+Tab do
    rows << HelpRow{tabs, KeysHelp::tr("Move between the four buttons")};
    //: keys help: what Space and Enter do on a button
    rows << HelpRow{presses, KeysHelp::tr("Press the focused button: lower or raise P0 or P2 by one")};
    //: keys help, a mouse gesture
    rows << HelpRow{KeysHelp::tr("Left drag right and down"),
                    //: keys help: what that gesture does
                    KeysHelp::tr("Zoom into the dragged rectangle")};
    //: keys help, a mouse gesture
    rows << HelpRow{KeysHelp::tr("Left drag any other way"),
                    //: keys help: what that gesture does
                    KeysHelp::tr("Show the whole chart again")};
    //: keys help, a mouse gesture
    rows << HelpRow{KeysHelp::tr("Right drag"),
                    //: keys help: what that gesture does
                    KeysHelp::tr("Move the chart's view")};
    //: keys help, a mouse gesture
    rows << HelpRow{KeysHelp::tr("Right click on the chart"),
                    //: keys help: what that gesture does
                    KeysHelp::tr("These commands as a menu")};
    //: keys help, a mouse gesture
    rows << HelpRow{KeysHelp::tr("Rest the mouse on the curve"),
                    //: keys help: what that gesture does
                    KeysHelp::tr("Its values in a tooltip")};
    return rows;
}

KeysHelp::KeysHelp(const QWidget &form, QWidget *parent)
    : QDialog(parent)
{
    //: title of the help window listing every key and mouse gesture
    setWindowTitle(tr("Keys and mouse"));
    const QList<HelpRow> rows = keysAndMouseRows(form);
    table = new QTableWidget(int(rows.size()), 2, this);
    //: keys help: heading of the column of keys and gestures
    table->setHorizontalHeaderLabels({tr("Key or mouse"),
                                      //: keys help: heading of the column of what they do
                                      tr("Does")});
    for (int i = 0; i < rows.size(); ++i) {
        table->setItem(i, 0, new QTableWidgetItem(rows[i].keys));
        table->setItem(i, 1, new QTableWidgetItem(rows[i].does));
    }
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->verticalHeader()->hide();
    // no row numbers for a screen reader either: Qt offers it the hidden header's
    table->setVerticalHeaderLabels(QStringList(table->rowCount(), QString()));
    table->resizeColumnsToContents();
    table->horizontalHeader()->setStretchLastSection(true);
    // Tab goes on to Close; the first row becomes current as the table takes the focus, so a
    // screen reader says it
    table->setTabKeyNavigation(false);
    sayCurrentOnActivation(table);
    //: the help window's table, as screen readers name it
    table->setAccessibleName(tr("Keys and mouse"));

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(table);
    layout->addWidget(buttons);
    const int width = table->horizontalHeader()->length() + 2 * table->frameWidth() + 40;
    resize(std::max(width, 480), 420);
}

void addHelpAction(TForm1 &form)
{
    Commands::of(form).add(Command::Help, [&form] {
        // one window, raised again by a second F1
        auto *help = form.findChild<KeysHelp *>(QString(), Qt::FindDirectChildrenOnly);
        if (!help) {
            help = new KeysHelp(form, &form);
            help->setAttribute(Qt::WA_DeleteOnClose);
        }
        help->show();
        help->raise();
        help->activateWindow();
        return Said();   // the window speaks for itself
    });
}
