#include "TChartAccessible.h"

#include "TChart.h"
#include "localenumbers.h"
#include "readout.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int Columns = 2;     // Y, then X
constexpr int HeaderCells = Columns;
constexpr int CellSide = 5;    // the width of a cell beside its sample's point
// How near two middles must be for a screen reader to put two things on one line, with a pixel
// to spare for a label whose text is a little smaller than the label.
constexpr int SameLineDelta = 6;
constexpr int CharWidth = 2;   // the width each character of the text reports

// The chart's table as seen by a cell: null once the chart is gone.
TChartAccessible *tableOf(const QPointer<TChart> &chart)
{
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
        return table && table->columnCount() && m_index < HeaderCells + table->rowCount() * Columns;
    }
    QObject *object() const override { return nullptr; }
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
        return t == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface *>(this) : nullptr;
    }

    QString text(QAccessible::Text t) const override
    {
        const chart::TableLine *l = line();
        return t == QAccessible::Name && l ? l->texts[columnIndex()] : QString();
    }

    QRect rect() const override
    {
        const chart::TableLine *l = line();
        if (!l)
            return {};
        const QRect r = l->rects[columnIndex()];
        return QRect(tableOf(m_chart)->windowToGlobal(r.topLeft()), r.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.readOnly = true;
        s.invisible = !isValid() || !m_chart->isVisible();
        return s;
    }

    bool isSelected() const override { return false; }
    int columnExtent() const override { return 1; }
    QList<QAccessibleInterface *> columnHeaderCells() const override
    {
        if (isHeader() || !isValid())
            return {};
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
        return isHeader() ? &layout.header : &layout.rows[std::size_t(rowIndex())];
    }

    QPointer<TChart> m_chart;
    int m_index;
};

// The heights at which a row must not lie: beside each control of the window outside the chart
// (those with no child controls, which are what a screen reader reads).
std::vector<std::pair<int, int>> bandsOfOtherControls(const TChart *chart)
{
    std::vector<std::pair<int, int>> bands;
    const QWidget *window = chart->window();
    for (const QWidget *w : window->findChildren<QWidget *>()) {
        if (w == chart || w->isAncestorOf(chart) || chart->isAncestorOf(w) || !w->isVisibleTo(window))
            continue;
        const bool leaf = std::none_of(w->children().begin(), w->children().end(), [window](const QObject *o) {
            return o->isWidgetType() && static_cast<const QWidget *>(o)->isVisibleTo(window);
        });
        if (leaf)
            bands.push_back(chart::sharedLineBand(QRect(w->mapTo(window, QPoint(0, 0)), w->size()), SameLineDelta));
    }
    return bands;
}

bool samePlaces(const std::vector<TChartPoint> &a, const std::vector<TChartPoint> &b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const TChartPoint &p, const TChartPoint &q) { return p.x == q.x && p.y == q.y; });
}

}  // namespace

namespace chart {

std::pair<int, int> sharedLineBand(const QRect &extent, int delta)
{
    // a row at y overlaps the control when top <= y <= bottom, and its middle, y + 0.5, is
    // within delta of the control's
    const double middle = extent.top() + extent.height() / 2.0 - 0.5;
    const int first = std::max(extent.top(), int(std::ceil(middle - delta)));
    const int last = std::min(extent.bottom(), int(std::floor(middle + delta)));
    return first <= last ? std::pair{first, last + 1} : std::pair{0, 0};
}

std::vector<int> placeRows(const std::vector<int> &heights, const std::vector<std::pair<int, int>> &bands)
{
    std::vector<int> placed;
    placed.reserve(heights.size());
    for (int h : heights) {
        if (!placed.empty())
            h = std::max(h, placed.back() + 1);
        for (bool moved = true; moved;) {
            moved = false;
            for (const auto &[first, end] : bands) {
                if (first <= h && h < end) {
                    h = end;
                    moved = true;
                }
            }
        }
        placed.push_back(h);
    }
    return placed;
}

}  // namespace chart

TChartAccessible::TChartAccessible(TChart *chart) : QAccessibleWidget(chart, QAccessible::Chart) {}

TChartAccessible::~TChartAccessible()
{
    for (const auto &[index, id] : m_cells)
        QAccessible::deleteAccessibleInterface(id);
}

TChart *TChartAccessible::chart() const { return static_cast<TChart *>(widget()); }

QPoint TChartAccessible::windowToGlobal(QPoint p) const { return chart()->window()->mapToGlobal(p); }

const chart::TableLayout &TChartAccessible::layout() const
{
    const TChart *c = chart();
    const QWidget *window = c->window();
    const TFastLineSeries *live = c->series(0);
    static const std::vector<TChartPoint> none;
    const std::vector<TChartPoint> &points = live ? live->points() : none;
    chart::TableLayout &l = m_layout;
    const QRect chartInWindow(c->mapTo(window, QPoint(0, 0)), c->size());
    if (m_laidOut && samePlaces(l.points, points) && l.view == c->view()
        && l.chartInWindow == chartInWindow && l.windowSize == window->size() && l.unit == c->readoutUnit()
        && l.xTitle == c->bottomAxisTitle() && l.yTitle == c->leftAxisTitle())
        return l;

    m_laidOut = true;
    l.points = points;
    l.view = c->view();
    l.chartInWindow = chartInWindow;
    l.windowSize = window->size();
    l.unit = c->readoutUnit();
    l.xTitle = c->bottomAxisTitle();
    l.yTitle = c->leftAxisTitle();
    l.rows.clear();

    const ChartGeometry g = c->chartGeometry();
    const QRectF plot = g.plotRect;
    const QPoint offset = chartInWindow.topLeft();
    const QString suffix = l.unit.isEmpty() ? QString() : QLatin1Char(' ') + l.unit;
    // shown samples only; their pixels are inside the plot, so in range for an int
    std::vector<int> xs;
    std::vector<int> wished;   // top down: the header, then the rows from the highest Y
    for (const TChartPoint &p : chart::inAscendingY(points)) {
        const double px = g.xMap.toPixel(p.x), py = g.yMap.toPixel(p.y);
        if (!(px >= plot.left() && px <= plot.right() && py >= plot.top() && py <= plot.bottom()))
            continue;
        chart::TableLine row;
        row.texts[0] = chart::numberText(p.y) + suffix;
        row.texts[1] = chart::numberText(p.x) + suffix;
        l.rows.push_back(row);
        xs.push_back(int(std::lround(px)) + offset.x());
        wished.push_back(int(std::lround(py)) + offset.y());
    }
    std::reverse(wished.begin(), wished.end());
    // the header right above the first row, so that it is read just before the rows
    wished.insert(wished.begin(), (wished.empty() ? g.plotRect.top() + offset.y() : wished.front()) - 1);
    const std::vector<int> placed = chart::placeRows(wished, bandsOfOtherControls(c));

    const int left = g.plotRect.left() + offset.x();
    l.header.texts[0] = l.yTitle;
    l.header.texts[1] = l.xTitle;
    l.header.rects[0] = QRect(left - CellSide, placed.front(), CellSide, 1);
    l.header.rects[1] = QRect(left, placed.front(), CellSide, 1);
    const std::size_t n = l.rows.size();
    for (std::size_t i = 0; i < n; ++i) {
        const int y = placed[n - i];   // rows are bottom up, the heights top down after the header
        l.rows[i].rects[0] = QRect(xs[i] - CellSide, y, CellSide, 1);
        l.rows[i].rects[1] = QRect(xs[i], y, CellSide, 1);
    }

    l.text.clear();
    l.lineStarts.clear();
    l.lineOrigins.clear();
    const auto addLine = [&l](const chart::TableLine &line) {
        if (!l.text.isEmpty())
            l.text += u'\n';
        l.lineStarts.push_back(int(l.text.size()));
        l.lineOrigins.push_back(line.rects[0].topLeft());
        l.text += line.texts[0] + u' ' + line.texts[1];
    };
    addLine(l.header);
    for (std::size_t i = n; i-- > 0;)
        addLine(l.rows[i]);
    return l;
}

QString TChartAccessible::text(QAccessible::Text t) const
{
    // a description set on the widget wins; otherwise the chart says its shape
    if (t == QAccessible::Description && widget()->accessibleDescription().isEmpty())
        return chart()->describe();
    return QAccessibleWidget::text(t);
}

int TChartAccessible::rowCount() const { return chart()->series(0) ? int(layout().rows.size()) : 0; }

int TChartAccessible::columnCount() const { return chart()->series(0) ? Columns : 0; }

QString TChartAccessible::columnDescription(int column) const
{
    return column == 0 ? chart()->leftAxisSpokenTitle() : column == 1 ? chart()->bottomAxisSpokenTitle() : QString();
}

int TChartAccessible::childCount() const { return 0; }

QAccessibleInterface *TChartAccessible::child(int) const { return nullptr; }

QAccessibleInterface *TChartAccessible::cell(int index) const
{
    if (index < 0 || !columnCount() || index >= HeaderCells + rowCount() * Columns)
        return nullptr;
    if (auto found = m_cells.find(index); found != m_cells.end())
        return QAccessible::accessibleInterface(found->second);
    auto *cell = new TableCell(chart(), index);
    m_cells[index] = QAccessible::registerAccessibleInterface(cell);
    return cell;
}

QAccessibleInterface *TChartAccessible::cellAt(int row, int column) const
{
    if (row < 0 || column < 0 || column >= columnCount())
        return nullptr;
    return cell(HeaderCells + row * Columns + column);
}

int TChartAccessible::indexOfChild(const QAccessibleInterface *) const { return -1; }

QAccessibleInterface *TChartAccessible::childAt(int, int) const { return nullptr; }

QString TChartAccessible::text(int startOffset, int endOffset) const
{
    return layout().text.mid(startOffset, endOffset - startOffset);
}

int TChartAccessible::characterCount() const { return int(layout().text.size()); }

QRect TChartAccessible::characterRect(int offset) const
{
    const chart::TableLayout &l = layout();
    if (offset < 0 || offset >= int(l.text.size()))
        return {};
    const auto at = std::size_t(lineAt(offset));
    // Qt's AT-SPI bridge gives a range's extents as its characters' and the one after it
    // together, so a line's would reach into the next line and a screen reader would join the
    // two; a line's first character has no place of its own.
    if (offset == l.lineStarts[at])
        return {};
    const QPoint origin = l.lineOrigins[at] + QPoint((offset - l.lineStarts[at]) * CharWidth, 0);
    return QRect(windowToGlobal(origin), QSize(CharWidth, 1));
}

int TChartAccessible::offsetAtPoint(const QPoint &point) const
{
    const chart::TableLayout &l = layout();
    const QPoint at = chart()->window()->mapFromGlobal(point);
    for (std::size_t line = 0; line < l.lineOrigins.size(); ++line) {
        const int end = line + 1 < l.lineStarts.size() ? l.lineStarts[line + 1] - 1 : int(l.text.size());
        const int column = (at.x() - l.lineOrigins[line].x()) / CharWidth;
        if (at.y() == l.lineOrigins[line].y() && at.x() >= l.lineOrigins[line].x() && l.lineStarts[line] + column < end)
            return l.lineStarts[line] + column;
    }
    return -1;
}

int TChartAccessible::lineAt(int offset) const
{
    const chart::TableLayout &l = layout();
    offset = std::clamp(offset, 0, int(l.text.size()));
    return int(std::upper_bound(l.lineStarts.begin(), l.lineStarts.end(), offset) - l.lineStarts.begin()) - 1;
}

QString TChartAccessible::line(int line, int *startOffset, int *endOffset) const
{
    const chart::TableLayout &l = layout();
    if (line < 0 || line >= int(l.lineStarts.size())) {
        *startOffset = *endOffset = -1;
        return {};
    }
    *startOffset = l.lineStarts[std::size_t(line)];
    *endOffset = line + 1 < int(l.lineStarts.size()) ? l.lineStarts[std::size_t(line) + 1] : int(l.text.size());
    return l.text.mid(*startOffset, *endOffset - *startOffset);
}

QString TChartAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                                       int *endOffset) const
{
    if (boundaryType != QAccessible::LineBoundary)
        return QAccessibleTextInterface::textAtOffset(offset, boundaryType, startOffset, endOffset);
    return line(lineAt(offset), startOffset, endOffset);
}

QString TChartAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                                           int *endOffset) const
{
    if (boundaryType != QAccessible::LineBoundary)
        return QAccessibleTextInterface::textBeforeOffset(offset, boundaryType, startOffset, endOffset);
    return line(lineAt(offset) - 1, startOffset, endOffset);
}

QString TChartAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                                          int *endOffset) const
{
    if (boundaryType != QAccessible::LineBoundary)
        return QAccessibleTextInterface::textAfterOffset(offset, boundaryType, startOffset, endOffset);
    return line(lineAt(offset) + 1, startOffset, endOffset);
}

QString TChartAccessible::attributes(int, int *startOffset, int *endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

void *TChartAccessible::interface_cast(QAccessible::InterfaceType t)
{
    if (t == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface *>(this);
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    return QAccessibleWidget::interface_cast(t);
}

QAccessibleInterface *TChartAccessible::factory(const QString &className, QObject *object)
{
    if (className == QLatin1String("TChart") && object && object->isWidgetType())
        return new TChartAccessible(static_cast<TChart *>(object));
    return nullptr;
}
