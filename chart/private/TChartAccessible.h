// What assistive technology gets of a chart, which never takes the keyboard focus: its name,
// its shape as the description (TChart::describe) and the first series' samples that the plot
// shows, as a table (header cells with the axes' titles, then one row per shown sample in
// ascending Y with the Y value first: for the heating curve Тул, then Тко) and as text, a line
// per row, top down: "Тул Тко", "20 °C 20 °C", ...
//
// A screen reader's flat review reads the text, not the cells: asking each of 122 cells for its
// text, place and state took it over a second after every focus change, while Qt waited for it
// to answer for the keys. So the chart has no children (its cells are reached through the table)
// and everything is laid out once per change of the curve, view or window (TableLayout); every
// answer is a look-up. Each line lies at its sample's height, one pixel high; a line that would
// fall on a line of another control of the window (a screen reader joins what shares a line) is
// moved below it, keeping the lines in order.
#pragma once

#include "TFastLineSeries.h"
#include "chartview.h"

#include <QAccessibleWidget>
#include <QPointer>

#include <map>
#include <vector>

class TChart;

namespace chart {

// One line of the table as it is laid out: its two texts and where their cells lie, in the
// coordinates of the chart's window.
struct TableLine {
    QString texts[2];
    QRect rects[2];
};

struct TableLayout {
    // what it was made from: made again when any of it changes
    std::vector<TChartPoint> points;
    View view;
    QRect chartInWindow;
    QSize windowSize;
    QString unit, xTitle, yTitle;

    TableLine header;
    std::vector<TableLine> rows;   // the samples inside the plot, in ascending Y

    // the same as text, the header first, then the rows top down (descending Y)
    QString text;
    std::vector<int> lineStarts;   // offset of each line's first character
    std::vector<QPoint> lineOrigins;   // where each line's first character lies
};

// The heights (window coordinates, half-open [first, second)) at which a one-pixel row would
// share a screen reader's line with a control of `extent`: overlapping it with its middle within
// `delta` pixels of the control's.
std::pair<int, int> sharedLineBand(const QRect &extent, int delta = 5);

// Moves each of `heights` (top down, as wished) to the first height at or below it that is below
// the one before and outside every band.
std::vector<int> placeRows(const std::vector<int> &heights, const std::vector<std::pair<int, int>> &bands);

}  // namespace chart

class TChartAccessible : public QAccessibleWidget, public QAccessibleTableInterface, public QAccessibleTextInterface
{
public:
    explicit TChartAccessible(TChart *chart);
    ~TChartAccessible() override;

    QAccessible::Role role() const override { return QAccessible::Chart; }
    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    void *interface_cast(QAccessible::InterfaceType t) override;

    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QAccessibleInterface *cellAt(int row, int column) const override;
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface *> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override;
    int columnCount() const override;
    int rowCount() const override;
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent *) override {}

    // The text: a line per row, each character a small cell of its line.
    void selection(int, int *startOffset, int *endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int *startOffset, int *endOffset) const override;
    // Lines end at the newlines (Qt's own finder would take several rows for one line).
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                         int *endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                             int *endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                            int *endOffset) const override;

    // A cell by its index: the two header cells, then the rows' cells.
    QAccessibleInterface *cell(int index) const;

    // The table as it is now, laid out again if the chart changed since it was last asked.
    const chart::TableLayout &layout() const;
    // Where a point of the chart's window is on the screen.
    QPoint windowToGlobal(QPoint p) const;

    // The factory TChart installs for itself: this interface for every TChart.
    static QAccessibleInterface *factory(const QString &className, QObject *object);

private:
    TChart *chart() const;
    // Line `line` of the text, with its newline; empty outside the text.
    QString line(int line, int *startOffset, int *endOffset) const;
    int lineAt(int offset) const;
    mutable chart::TableLayout m_layout;
    mutable bool m_laidOut = false;
    mutable std::map<int, QAccessible::Id> m_cells;   // by child index; made when first asked for
};
