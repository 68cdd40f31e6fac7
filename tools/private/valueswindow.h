// A small window of its own with the curve's values: the curve's shape in a line of text, then a
// read-only table (CurveValuesModel) with the axes' titles as headers and the kept curve's column
// when there is one. A dialog that never blocks the main window (so a screen reader reads its
// line of text as it opens), it follows every change of the curves (the form's curveChanged),
// closes with Escape, and copies the selected rows (all of them when none is selected) with the
// copy keys, saying how many values it copied. Its title names P0 and P2 (and the kept curve);
// it is wide enough for its title and the kept curve's header, in every language, and opens
// beside the main window where the screen has room (placebeside.h); every command of the main
// window works from it.
#pragma once

#include <QDialog>

class CurveValuesModel;
class QLabel;
class QTableView;
class TChart;
class TForm1;

class ValuesWindow : public QDialog
{
    Q_OBJECT
public:
    // A window of `form`'s (closed with it) over its chart.
    ValuesWindow(TForm1 &form, QWidget *parent);

    QTableView *table() const { return m_table; }
    QLabel *shapeLine() const { return m_shape; }
    CurveValuesModel *model() const { return m_model; }

    // Reads the chart again: the shape and the values; the window grows wider when its title or
    // the table's headers came to need more than before (a kept curve's column).
    void refresh();
    // The width the table's headers and the title ask for, whole, as the style draws them.
    int widthNeeded() const;
    // The selected rows, or all, on the clipboard as text; returns the number of rows copied.
    int copySelection();

    // Placed beside the main window before it is first shown (placebeside.h).
    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TChart *m_chart;
    bool m_placed = false;
    TForm1 *m_form = nullptr;   // says what a copy did; the window opens beside it
    int m_widthNeeded = 0;      // what the headers and the title last asked for
    QLabel *m_shape;
    QTableView *m_table;
    CurveValuesModel *m_model;
};

// What the copy keys say once the values are on the clipboard: "61 values copied".
QString valuesCopiedText(int count);
