#include "tools/private/curvevalues.h"

#include "chart/TChart.h"
#include "chart/readout.h"
#include "chart/scale/localenumbers.h"

namespace {
constexpr int YColumn = 0, XColumn = 1;
}

CurveValuesModel::CurveValuesModel(TChart *chart, QObject *parent)
    : QAbstractTableModel(parent), m_chart(chart)
{
    refresh();
}

void CurveValuesModel::refresh()
{
    const TFastLineSeries *live = m_chart ? m_chart->series(0) : nullptr;
    std::vector<TChartPoint> rows = live ? chart::inAscendingY(live->points()) : std::vector<TChartPoint>{};
    if (rows.size() == m_rows.size()) {
        // same rows, new values: a view keeps its place
        m_rows = std::move(rows);
        if (!m_rows.empty())
            emit dataChanged(index(0, YColumn), index(rowCount() - 1, XColumn), {Qt::DisplayRole});
        return;
    }
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

int CurveValuesModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int CurveValuesModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : 2; }

QVariant CurveValuesModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const TChartPoint &p = m_rows[std::size_t(index.row())];
    if (role == Qt::DisplayRole)
        return chart::numberText(index.column() == YColumn ? p.y : p.x);
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);   // digits under digits
    return {};
}

QVariant CurveValuesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || !m_chart)
        return QAbstractTableModel::headerData(section, orientation, role);
    return section == YColumn ? m_chart->leftAxisTitle() : m_chart->bottomAxisTitle();
}

QString CurveValuesModel::tableText(const QList<int> &rows) const
{
    const QChar tab = u'\t', newline = u'\n';
    QString text = headerData(YColumn, Qt::Horizontal).toString() + tab
                   + headerData(XColumn, Qt::Horizontal).toString() + newline;
    const auto addRow = [&](int row) {
        text += data(index(row, YColumn)).toString() + tab + data(index(row, XColumn)).toString() + newline;
    };
    if (rows.isEmpty()) {
        for (int row = 0; row < rowCount(); ++row)
            addRow(row);
    } else {
        for (int row : rows)
            addRow(row);
    }
    return text;
}
