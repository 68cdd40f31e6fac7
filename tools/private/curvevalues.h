// The chart's table (chart/curvetable.h) for a QTableView: one row per sample in ascending Y (for
// the heating curve Тул from -40 to 20), the Y value, the X value and the kept curve's X when there
// is one, headed by the axes' titles and the kept curve's name; every number shown as the chart
// writes it (in the user's locale). refresh() reads the chart again; a view keeps its current
// row and selection across it.
#pragma once

#include "chart/curvetable.h"

#include <QAbstractTableModel>
#include <QPointer>

class TChart;

class CurveValuesModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    // the table's columns: Tul, Tko and, when there is one, the kept curve's Tko
    enum Column { YColumn, XColumn, ReferenceColumn };

    explicit CurveValuesModel(TChart *chart, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The given rows (all when empty) as the copy key writes the chart's table.
    QString tableText(const QList<int> &rows = {}) const;

public slots:
    void refresh();

private:
    QPointer<TChart> m_chart;
    chart::CurveTable m_table;
};
