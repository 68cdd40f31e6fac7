/*
 * Presents the chart to screen readers as a two-column table of the live curve's shown samples,
 * with one child text line that speaks the chart's name and shape. factory creates a
 * TChartAccessible for each TChart widget, and the table queries (rowCount, cell, cellAt) all read
 * layout(). layout() rebuilds a cached TableLayout only when the live points, view, size, unit or
 * axis titles differ from the ones it was last built from. Cells are TableCell objects, made on
 * first request, registered with QAccessible and kept by id in m_cells; each holds only a guarded
 * chart pointer and an index and looks its text and place up again on every query. shapeChanged,
 * sent once per batch of series changes, announces the new description and, once the summary line
 * exists, its new name.
 */
#include "chart/private/TChartAccessible.h"

#include "chart/TChart.h"
#include "chart/readout.h"
#include "chart/scale/localenumbers.h"
#include "chart/textline.h"

#include <QPointer>

#include <algorithm>
#include <cmath>

namespace {

// The header texts follow the same order: the left axis title, then the bottom axis title.
constexpr int Columns = 2;     // Y, then X
constexpr int HeaderCells = Columns;
constexpr int CellSide = 5;    // a cell is a small square beside its sample's point

// The chart's table as seen by a cell: null once the chart is gone.
TChartAccessible *tableOf(const QPointer<TChart> &chart)
{
    // The cast relies on factory having made the interface that Qt returns for every TChart.
    return chart ? static_cast<TChartAccessible *>(QAccessible::queryAccessibleInterface(chart.data()))
                 : nullptr;
}

// One cell of the table by its child index: the two headers first, then the rows' cells. It
// looks its text and place up in the table's layout, so it follows every new curve and view.
class TableCell : public QAccessibleInterface, public QAccessibleTableCellInterface
{
public:
    TableCell(TChart *chart, int index) : m_chart(chart), m_index(index) {}

    bool isValid() const override
    {
        const TChartAccessible *table = tableOf(m_chart);
        // A cell stays in m_cells after its row is gone (for example, when the curve shrinks or
        // the view narrows); it then reports invalid and invisible instead of reading past the
        // rows, and returns to life if the rows come back.
        return table && table->columnCount() && m_index < HeaderCells + table->rowCount() * Columns;
    }
    QObject *object() const override { return nullptr; }
    // A cell has no QObject of its own, so it reports the window of the chart's top-level widget.
    QWindow *window() const override { return m_chart ? m_chart->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override { return tableOf(m_chart); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString &) override {}
    QAccessible::Role role() const override { return isHeader() ? QAccessible::ColumnHeader : QAccessible::Cell; }
    void *interface_cast(QAccessible::InterfaceType t) override
    {
        // Only the table-cell interface is offered; text and actions come from this class itself.
        return t == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface *>(this) : nullptr;
    }

    QString text(QAccessible::Text t) const override
    {
        const chart::TableLine *l = line();
        // Only the Name text is given; all other kinds are empty.
        return t == QAccessible::Name && l ? l->texts[columnIndex()] : QString();
    }

    QRect rect() const override
    {
        const chart::TableLine *l = line();
        if (!l)
            return {};
        const QRect r = l->rects[columnIndex()];
        // The layout keeps rectangles in chart widget coordinates; rect() must be in screen
        // coordinates.
        return QRect(tableOf(m_chart)->chartToGlobal(r.topLeft()), r.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.readOnly = true;
        // isValid() is tested first, so m_chart is only dereferenced while it still exists.
        s.invisible = !isValid() || !m_chart->isVisible();
        return s;
    }

    bool isSelected() const override { return false; }
    int columnExtent() const override { return 1; }
    QList<QAccessibleInterface *> columnHeaderCells() const override
    {
        if (isHeader() || !isValid())
            return {};
        // The header of a data cell is the cell whose index equals its column, that is, 0 or 1.
        return {tableOf(m_chart)->cell(columnIndex())};
    }
    int columnIndex() const override { return m_index % Columns; }
    int rowExtent() const override { return 1; }
    QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
    // the header row is not one of the table's rows
    int rowIndex() const override { return isHeader() ? -1 : (m_index - HeaderCells) / Columns; }
    QAccessibleInterface *table() const override { return parent(); }

private:
    bool isHeader() const { return m_index < HeaderCells; }

    const chart::TableLine *line() const
    {
        if (!isValid())
            return nullptr;
        const chart::TableLayout &layout = tableOf(m_chart)->layout();
        // isValid() bounds the index by rowCount(), which is rows.size() of this same layout, so
        // rowIndex() is in range.
        return isHeader() ? &layout.header : &layout.rows[std::size_t(rowIndex())];
    }

    QPointer<TChart> m_chart;
    int m_index;
};

// Compares positions only, exactly and in order; lists of different lengths differ.
bool samePlaces(const std::vector<TChartPoint> &a, const std::vector<TChartPoint> &b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const TChartPoint &p, const TChartPoint &q) { return p.x == q.x && p.y == q.y; });
}

}  // namespace

TChartAccessible::TChartAccessible(TChart *chart) : QAccessibleWidget(chart, QAccessible::Chart) {}

TChartAccessible::~TChartAccessible()
{
    // Each id here was registered by cell(); the summary line is deleted the same way.
    for (const auto &[index, id] : m_cells)
        QAccessible::deleteAccessibleInterface(id);
    if (m_summary)
        QAccessible::deleteAccessibleInterface(m_summary);
}

QAccessibleInterface *TChartAccessible::summaryLine() const
{
    // Made on first request only, so a chart nobody reads never builds the line.
    if (!m_summary) {
        // "Heating curve chart. Tko 80 at Tul -40, then falling to 20 at Tul 20", over the chart
        const QPointer<TChart> c = chart();
        const auto nameAndShape = [c] {
            const QAccessibleInterface *a = QAccessible::queryAccessibleInterface(c.data());
            const QString name = a->text(QAccessible::Name), shape = a->text(QAccessible::Description);
            // Joined with ". " only when both parts exist; otherwise the one that exists, or
            // nothing.
            return name.isEmpty() || shape.isEmpty() ? name + shape : name + QStringLiteral(". ") + shape;
        };
        // The line covers the chart's whole rectangle.
        m_summary = QAccessible::registerAccessibleInterface(new TextLine(c, nameAndShape, [c] { return c->rect(); }));
    }
    return QAccessible::accessibleInterface(m_summary);
}

// The summary line is the only child; the table's cells are reached through the table interface,
// not as children.
QAccessibleInterface *TChartAccessible::child(int index) const { return index == 0 ? summaryLine() : nullptr; }

int TChartAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    return child && m_summary && child == QAccessible::accessibleInterface(m_summary) ? 0 : -1;
}

void TChartAccessible::shapeChanged()
{
    QAccessibleEvent description(chart(), QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&description);
    // (only once a screen reader has asked for the line: before that, it has nothing to update)
    if (m_summary) {
        QAccessibleEvent line(summaryLine(), QAccessible::NameChanged);
        QAccessible::updateAccessibility(&line);
    }
}

TChart *TChartAccessible::chart() const { return static_cast<TChart *>(widget()); }

QPoint TChartAccessible::chartToGlobal(QPoint p) const { return chart()->mapToGlobal(p); }

const chart::TableLayout &TChartAccessible::layout() const
{
    const TChart *c = chart();
    const TFastLineSeries *live = c->series(0);
    // A static empty list, so a chart with no series still has points to refer to and lays out no
    // rows.
    static const std::vector<TChartPoint> none;
    const std::vector<TChartPoint> &points = live ? live->points() : none;
    chart::TableLayout &l = m_layout;
    // Any change in what the rows depend on forces a rebuild; otherwise the cached layout is
    // returned unchanged.
    if (m_laidOut && samePlaces(l.points, points) && l.view == c->view() && l.chartSize == c->size()
        && l.unit == c->readoutUnit() && l.xTitle == c->bottomAxisTitle() && l.yTitle == c->leftAxisTitle())
        return l;

    m_laidOut = true;
    l.points = points;
    l.view = c->view();
    l.chartSize = c->size();
    l.unit = c->readoutUnit();
    l.xTitle = c->bottomAxisTitle();
    l.yTitle = c->leftAxisTitle();
    l.rows.clear();

    // The geometry is computed afresh here, so the cells sit where the current paint puts the
    // points.
    const ChartGeometry g = c->chartGeometry();
    const QRectF plot = g.plotRect;
    // The unit follows both numbers of a row, as in the tooltip readout.
    const QString suffix = l.unit.isEmpty() ? QString() : QLatin1Char(' ') + l.unit;
    // Rows run from the smallest Y to the largest, whatever order the series stores.
    for (const TChartPoint &p : chart::inAscendingY(points)) {
        const double px = g.xMap.toPixel(p.x), py = g.yMap.toPixel(p.y);
        // The negated test also drops a sample whose pixel is NaN.
        if (!(px >= plot.left() && px <= plot.right() && py >= plot.top() && py <= plot.bottom()))
            continue;   // shown samples only; so their pixels are in range for an int
        const QPoint at(int(std::lround(px)), int(std::lround(py)));
        chart::TableLine row;
        row.texts[0] = chart::numberText(p.y) + suffix;
        row.texts[1] = chart::numberText(p.x) + suffix;
        // CellSide/2 is 2 in integer division, so a point at pixel (100, 50) gets its Y cell at
        // (95, 48) and its X cell at (100, 48), both 5 by 5.
        row.rects[0] = QRect(at.x() - CellSide, at.y() - CellSide / 2, CellSide, CellSide);
        row.rects[1] = QRect(at.x(), at.y() - CellSide / 2, CellSide, CellSide);
        l.rows.push_back(row);
    }
    // the headers above the plot's top left corner
    const QPoint corner = plot.topLeft().toPoint();
    l.header.texts[0] = l.yTitle;
    l.header.texts[1] = l.xTitle;
    // The headers sit just above the corner, Y on the left and X on the right, like the cells of a
    // row.
    l.header.rects[0] = QRect(corner.x() - CellSide, corner.y() - CellSide, CellSide, CellSide);
    l.header.rects[1] = QRect(corner.x(), corner.y() - CellSide, CellSide, CellSide);
    return l;
}

QString TChartAccessible::text(QAccessible::Text t) const
{
    // a description set on the widget wins; otherwise the chart says its shape
    if (t == QAccessible::Description && widget()->accessibleDescription().isEmpty())
        return chart()->describe();
    return QAccessibleWidget::text(t);
}

// With no live series there are no rows, and columnCount() is also 0, so cell() refuses every
// index.
int TChartAccessible::rowCount() const { return chart()->series(0) ? int(layout().rows.size()) : 0; }

int TChartAccessible::columnCount() const { return chart()->series(0) ? Columns : 0; }

QString TChartAccessible::columnDescription(int column) const
{
    // Screen readers get the spoken titles here, while the header cells show the drawn ones.
    return column == 0 ? chart()->leftAxisSpokenTitle() : column == 1 ? chart()->bottomAxisSpokenTitle() : QString();
}

QAccessibleInterface *TChartAccessible::cell(int index) const
{
    // The upper bound counts the two header cells before the rows' cells.
    if (index < 0 || !columnCount() || index >= HeaderCells + rowCount() * Columns)
        return nullptr;
    if (auto found = m_cells.find(index); found != m_cells.end())
        return QAccessible::accessibleInterface(found->second);
    auto *cell = new TableCell(chart(), index);
    // The id is kept, so later requests for this index return the same interface.
    m_cells[index] = QAccessible::registerAccessibleInterface(cell);
    return cell;
}

QAccessibleInterface *TChartAccessible::cellAt(int row, int column) const
{
    if (row < 0 || column < 0 || column >= columnCount())
        return nullptr;
    // Row 1, column 0, for example, is cell 2 + 1*2 + 0 = 4.
    return cell(HeaderCells + row * Columns + column);
}

void *TChartAccessible::interface_cast(QAccessible::InterfaceType t)
{
    if (t == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface *>(this);
    return QAccessibleWidget::interface_cast(t);
}

QAccessibleInterface *TChartAccessible::factory(const QString &className, QObject *object)
{
    // Matched by class name, and only for widgets.
    if (className == QLatin1String("TChart") && object && object->isWidgetType())
        return new TChartAccessible(static_cast<TChart *>(object));
    return nullptr;
}
