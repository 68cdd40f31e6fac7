#include "tools/private/valueswindow.h"

#include "chart/TChart.h"
#include "form/Unit1.h"
#include "form/accessibility.h"
#include "tools/commands.h"
#include "tools/private/curvevalues.h"
#include "tools/private/placebeside.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QStyleOptionTitleBar>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

ValuesWindow::ValuesWindow(TForm1 &form, QWidget *parent)
    : QDialog(parent)
    , m_chart(form.Chart1)
    , m_shape(new QLabel(this))
    , m_table(new QTableView(this))
    , m_model(new CurveValuesModel(form.Chart1, this))
{
    setObjectName(QStringLiteral("valuesWindow"));
    setModal(false);
    m_shape->setWordWrap(true);
    // Tab leaves the table for the shape (read by a screen reader there) and back
    m_shape->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_shape->setFocusPolicy(Qt::StrongFocus);
    m_table->setModel(m_model);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_table->setTabKeyNavigation(false);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_shape);
    layout->addWidget(m_table);

    // The copy keys are the table's: the view's own copy would take only the current cell, and
    // the main window's would take them from here.
    m_table->installEventFilter(this);
    sayCurrentOnActivation(m_table);
    m_form = &form;
    connect(&form, &TForm1::curveChanged, this, [this] {
        if (isVisible())
            refresh();
    });
    // every command of the main window works from here too (the copy key is the table's)
    addActions(form.actions());

    resize(260, 420);
    refresh();
}

void ValuesWindow::refresh()
{
    m_model->refresh();
    // The table's name says its columns, once, as the table takes the focus: a screen reader
    // says a cell's column only when the column changes, so the kept curve's column went
    // unnamed until Right.
    QStringList columns;
    for (int column = 0; column < m_model->columnCount(); ++column) {
        const QVariant spoken = m_model->headerData(column, Qt::Horizontal, Qt::AccessibleTextRole);
        columns << (spoken.isValid() ? spoken : m_model->headerData(column, Qt::Horizontal)).toString();
    }
    //: the name screen readers give the table of the curve's values, with its columns' names:
    //: "Values of the curve: Tul, Tko, kept: P0=20, P2=10"
    m_table->setAccessibleName(tr("Values of the curve: %1").arg(columns.join(QStringLiteral(", "))));
    m_shape->setText(m_chart->describe(TChart::Words::Shown));
    // said once, with the window (not also as the table's description), in the spoken titles
    m_shape->setAccessibleName(m_chart->describe(TChart::Words::Spoken));
    //: title of the window with the curve's values, with the values it shows
    QString title = tr("Values: P0=%1, P2=%2").arg(Unit1::P0).arg(Unit1::P2);
    if (const TFastLineSeries *kept = m_chart->referenceSeries())
        //: the values window's title with the kept curve's name: "Values: P0=23, P2=10; kept: P0=20, P2=10"
        title = tr("%1; %2").arg(title, kept->title());
    setWindowTitle(title);

    // the kept curve's column as wide as its name, the axes' columns sharing the rest
    QHeaderView *header = m_table->horizontalHeader();
    if (m_model->columnCount() > CurveValuesModel::ReferenceColumn)
        header->setSectionResizeMode(CurveValuesModel::ReferenceColumn, QHeaderView::ResizeToContents);
    // grown when more is needed than before, never shrunk: a width the user chose stays
    const int needed = widthNeeded();
    if (needed > m_widthNeeded && needed > width()) {
        const QScreen *shownOn = m_form ? m_form->screen() : screen();
        resize(shownOn ? std::min(needed, shownOn->availableGeometry().width()) : needed, height());
    }
    m_widthNeeded = needed;
}

int ValuesWindow::widthNeeded() const
{
    ensurePolished();
    const QHeaderView *header = m_table->horizontalHeader();
    int table = 2 * m_table->frameWidth() + m_table->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_table);
    for (int section = 0; section < header->count(); ++section)
        table += header->sectionSizeHint(section);
    const QMargins margins = layout()->contentsMargins();

    // the title beside the title bar's buttons, as the style lays a title bar out: what is left
    // of a wide bar for the label is what the buttons take of any
    QStyleOptionTitleBar bar;
    bar.initFrom(this);
    bar.titleBarFlags = windowFlags() | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    bar.subControls = QStyle::SC_All;
    constexpr int Wide = 2000;
    bar.rect = QRect(0, 0, Wide, style()->pixelMetric(QStyle::PM_TitleBarHeight, &bar, this));
    const int buttons = Wide - style()->subControlRect(QStyle::CC_TitleBar, &bar, QStyle::SC_TitleBarLabel, this).width();
    const int title = QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(windowTitle()) + buttons;
    return std::max(table + margins.left() + margins.right(), title);
}

int ValuesWindow::copySelection()
{
    QList<int> rows;
    for (const QModelIndex &index : m_table->selectionModel()->selectedRows())
        rows << index.row();
    std::sort(rows.begin(), rows.end());
    QGuiApplication::clipboard()->setText(m_model->tableText(rows));
    return rows.isEmpty() ? m_model->rowCount() : int(rows.size());
}

bool ValuesWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Home and End move in the table, as in any table, rather than restore the chart's view
    if (watched == m_table && event->type() == QEvent::ShortcutOverride) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->modifiers() == Qt::NoModifier && (key->key() == Qt::Key_Home || key->key() == Qt::Key_End)) {
            event->accept();
            return true;
        }
    }
    if (watched == m_table && (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress)
        && static_cast<QKeyEvent *>(event)->matches(QKeySequence::Copy)) {
        if (event->type() == QEvent::KeyPress)
            Commands::of(*m_form).say(valuesCopiedText(copySelection()));
        event->accept();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void ValuesWindow::setVisible(bool visible)
{
    if (visible && !isVisible()) {
        refresh();   // sized before it is placed
        if (!m_placed) {   // once: after that it stays where the user put it, for the session
            m_placed = true;
            placeBeside(*this, *m_form);
        }
    }
    QDialog::setVisible(visible);
}

void ValuesWindow::showEvent(QShowEvent *event)
{
    // no current row yet: the table makes the first one current as it takes the focus, and a
    // screen reader says it then (set before, it was never said, and Down went to the second)
    m_table->setFocus();
    QDialog::showEvent(event);
}

QString valuesCopiedText(int count)
{
    if (count == 1)   //: said after the copy keys put one of the curve's values on the clipboard
        return ValuesWindow::tr("1 value copied");
    //: said after the copy keys put the curve's values on the clipboard
    return ValuesWindow::tr("%n values copied", nullptr, count);
}
