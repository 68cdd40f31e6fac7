/*
 * Builds the curve table from a series and writes it out as text. curveTable orders the live
 * points by Y and looks up the reference's X at each Y. tabSeparated and commaSeparated write the
 * same header and rows: the first with locale numbers for the clipboard, the second with
 * dot-decimal numbers and quoted fields for files. Both writers add the third column only when the
 * reference has a name.
 */
#include "chart/curvetable.h"

#include "chart/private/reference.h"
#include "chart/readout.h"
#include "chart/scale/localenumbers.h"

#include <algorithm>

namespace chart {

namespace {

QByteArray csvField(const QString &text)
{
    QByteArray field = text.toUtf8();
    // A header such as kept: P0=21, P2=13 is wrapped in quotes, and each inner quote is doubled,
    // so 5" becomes "5""".
    if (field.contains(',') || field.contains('"') || field.contains('\n') || field.contains('\r'))
        field = '"' + field.replace("\"", "\"\"") + '"';
    return field;
}

}  // namespace

QString CurveTable::xHeader() const
{
    return name.isEmpty() ? xName : xName + QStringLiteral(": ") + name;
}

QString CurveTable::curveNames() const
{
    return hasReference() ? xHeader() + QStringLiteral("; ") + referenceName : xHeader();
}

CurveTable curveTable(const std::vector<TChartPoint> &points, const QString &xName, const QString &yName,
                      const std::vector<TChartPoint> *reference, const QString &referenceName)
{
    // The name field stays empty here for the caller to set. Without a reference pointer the given
    // name is dropped, so no reference column appears.
    CurveTable table{yName, xName, reference ? referenceName : QString(), {}, {}};
    for (const TChartPoint &p : inAscendingY(points))
        table.rows.push_back({p.y, p.x, reference ? referenceAt(*reference, p.y) : std::nullopt});
    return table;
}

QString tabSeparated(const CurveTable &table, const QList<int> &rows)
{
    const QChar tab = u'\t', newline = u'\n';
    QString text = table.yName + tab + table.xHeader();
    if (table.hasReference())
        text += tab + table.referenceName;
    text += newline;
    const auto addRow = [&](const CurveTable::Row &row) {
        text += plainNumberText(row.y) + tab + plainNumberText(row.x);
        if (table.hasReference())
            text += tab + (row.reference ? plainNumberText(*row.reference) : QString());
        text += newline;
    };
    if (rows.isEmpty()) {
        for (const CurveTable::Row &row : table.rows)
            addRow(row);
    } else {
        // Indices outside the table are skipped. Repeated indices are written once for each time
        // they appear.
        for (int row : rows)
            if (row >= 0 && std::size_t(row) < table.rows.size())
                addRow(table.rows[std::size_t(row)]);
    }
    return text;
}

QByteArray commaSeparated(const CurveTable &table)
{
    // Seventeen significant digits make a double read back from the file equal the one written.
    const auto number = [](double v) { return QByteArray::number(v, 'g', 17); };
    QByteArray text = csvField(table.yName) + ',' + csvField(table.xHeader());
    if (table.hasReference())
        text += ',' + csvField(table.referenceName);
    text += "\r\n";
    for (const CurveTable::Row &row : table.rows) {
        text += number(row.y) + ',' + number(row.x);
        if (table.hasReference())
            text += ',' + (row.reference ? number(*row.reference) : QByteArray());
        text += "\r\n";
    }
    return text;
}

}  // namespace chart
