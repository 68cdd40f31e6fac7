// The live curve of a chart as a table for a QTableView: one row per sample in ascending Y (for
// the heating curve Тул from -40 to 20), the Y value then the X value, headed by the axes'
// titles, every number written as the chart writes it (in the user's locale). refresh() reads
// the chart again; a view keeps its current row and selection across it.
#pragma once

#include "chart/TFastLineSeries.h"

#include <QAbstractTableModel>
#include <QPointer>

#include <vector>

class TChart;

class CurveValuesModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit CurveValuesModel(TChart *chart, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The given rows (all when empty) as tab-separated text with the header line first, as the
    // chart's own copy writes it.
    QString tableText(const QList<int> &rows = {}) const;

public slots:
    void refresh();

private:
    QPointer<TChart> m_chart;
    std::vector<TChartPoint> m_rows;   // in ascending Y
};
