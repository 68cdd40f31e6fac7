// What assistive technology gets of a chart, which never takes the keyboard focus: its name,
// its shape as the description (TChart::describe) and the first series' samples that the plot
// shows, as a table: header cells with the axes' titles, then one row per shown sample in
// ascending Y with the Y value first (for the heating curve Тул, then Тко), each cell beside its
// sample's point.
//
// The chart offers no text and one child, a line with its name and shape over the whole chart:
// a screen reader's flat review reads every line of text and asks every child for its text and
// place after each focus change, while Qt waits for it to answer for the keys, and a table of the
// curve's 61 rows took it several times as long as a plain window. Flat review reads that one
// line, and reads no container's own name once it has a child; the values themselves are read in
// the values window. The cells are reached through the table and made when first asked for; the
// table is laid out once per change of the curve, view or chart (TableLayout), so every answer is
// a look-up.
#pragma once

#include "chart/TFastLineSeries.h"
#include "chart/scale/chartview.h"

#include <QAccessibleWidget>

#include <map>
#include <vector>

class TChart;

namespace chart {

// One row of the table as it is laid out: its two texts and where their cells lie, in the
// chart's coordinates.
struct TableLine {
    QString texts[2];
    QRect rects[2];
};

struct TableLayout {
    // what it was made from: made again when any of it changes
    std::vector<TChartPoint> points;
    View view;
    QSize chartSize;
    QString unit, xTitle, yTitle;

    TableLine header;
    std::vector<TableLine> rows;   // the samples inside the plot, in ascending Y
};

}  // namespace chart

class TChartAccessible : public QAccessibleWidget, public QAccessibleTableInterface
{
public:
    explicit TChartAccessible(TChart *chart);
    ~TChartAccessible() override;

    QAccessible::Role role() const override { return QAccessible::Chart; }
    QString text(QAccessible::Text t) const override;
    int childCount() const override { return 1; }
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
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

    // A cell by its index: the two header cells, then the rows' cells.
    QAccessibleInterface *cell(int index) const;

    // The table as it is now, laid out again if the chart changed since it was last asked.
    const chart::TableLayout &layout() const;
    // Where a point of the chart is on the screen.
    QPoint chartToGlobal(QPoint p) const;

    // The line flat review reads: the chart's name and shape, over the chart (its only child).
    QAccessibleInterface *summaryLine() const;
    // Tells screen readers that the line says a new shape.
    void shapeChanged();

    // The factory TChart installs for itself: this interface for every TChart.
    static QAccessibleInterface *factory(const QString &className, QObject *object);

private:
    TChart *chart() const;
    mutable chart::TableLayout m_layout;
    mutable bool m_laidOut = false;
    mutable std::map<int, QAccessible::Id> m_cells;   // by child index; made when first asked for
    mutable QAccessible::Id m_summary = 0;            // made when first asked for
};
