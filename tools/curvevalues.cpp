#include "tools/private/curvevalues.h"

#include "chart/TChart.h"
#include "chart/scale/localenumbers.h"

CurveValuesModel::CurveValuesModel(TChart *chart, QObject *parent)
    : QAbstractTableModel(parent), m_chart(chart)
{
    refresh();
}

void CurveValuesModel::refresh()
{
    chart::CurveTable table = m_chart ? m_chart->table() : chart::CurveTable{};
    if (table.rows.size() == m_table.rows.size() && table.columnCount() == m_table.columnCount()) {
        // same shape, new values: a view keeps its place
        m_table = std::move(table);
        if (rowCount() > 0)
            emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::DisplayRole});
        emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
        return;
    }
    beginResetModel();
    m_table = std::move(table);
    endResetModel();
}

int CurveValuesModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_table.rows.size());
}

int CurveValuesModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_table.columnCount();
}

QVariant CurveValuesModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    const chart::CurveTable::Row &row = m_table.rows[std::size_t(index.row())];
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
        case YColumn: return chart::numberText(row.y);
        case XColumn: return chart::numberText(row.x);
        case ReferenceColumn: return row.reference ? chart::numberText(*row.reference) : QString();
        }
    }
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);   // digits under digits
    return {};
}

QVariant CurveValuesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The rows' header is hidden: no row numbers for a screen reader either (Qt still offers
    // the hidden header to it, and Orca would show "2 row header" beside each cell).
    if (orientation == Qt::Vertical)
        return {};
    // a screen reader says the axes' spoken titles (Tul, Tko), the drawn header keeps Тул, Тко
    if (orientation == Qt::Horizontal && role == Qt::AccessibleTextRole && m_chart && section != ReferenceColumn)
        return section == YColumn ? m_chart->leftAxisSpokenTitle() : m_chart->bottomAxisSpokenTitle();
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case YColumn: return m_table.yName;
    case XColumn: return m_table.xName;
    case ReferenceColumn: return m_table.referenceName;
    }
    return {};
}

QString CurveValuesModel::tableText(const QList<int> &rows) const
{
    return chart::tabSeparated(m_table, rows);
}
