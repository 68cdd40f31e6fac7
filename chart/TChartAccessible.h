// What assistive technology gets of a chart, which never takes the keyboard focus: its name,
// its shape as the description (TChart::describe) and the first series' samples that the plot
// shows as a table: a header row with the axes' titles, then one row per shown sample in
// ascending Y with the Y value first (for the heating curve: Тул, then Тко).
//
// A screen reader's flat review asks every cell for its text, place and state after each focus
// change, so the table is laid out once per change of the curve, view or window (TableLayout)
// and every answer is a look-up. Each row lies at its sample's height, one pixel high; a row
// that would fall on a line of another control of the window (a screen reader joins what shares
// a line) is moved below it, keeping the rows in order.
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
};

// The heights (window coordinates, half-open [first, second)) at which a one-pixel row would
// share a screen reader's line with a control of `extent`: overlapping it with its middle within
// `delta` pixels of the control's.
std::pair<int, int> sharedLineBand(const QRect &extent, int delta = 5);

// Moves each of `heights` (top down, as wished) to the first height at or below it that is below
// the one before and outside every band.
std::vector<int> placeRows(const std::vector<int> &heights, const std::vector<std::pair<int, int>> &bands);

}  // namespace chart

class TChartAccessible : public QAccessibleWidget, public QAccessibleTableInterface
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

    // The table as it is now, laid out again if the chart changed since it was last asked.
    const chart::TableLayout &layout() const;
    // Where a point of the chart's window is on the screen.
    QPoint windowToGlobal(QPoint p) const;

private:
    TChart *chart() const;
    mutable chart::TableLayout m_layout;
    mutable bool m_laidOut = false;
    mutable std::map<int, QAccessible::Id> m_cells;   // by child index; made when first asked for
};
