// The curve as a table: the one writer of every table the program gives out - the copy key's
// text, the saved TSV and CSV, the values window and its copy, and --table. A row per sample of
// the live series in ascending Y (for the heating curve Тул from -40 to 20), its Y and X, and a
// reference curve's X on the same Y when there is one (the kept curve), headed by the axes'
// titles and the reference's name; the live curve's column names the curve too when it has a
// name ("Тко: P0=20, P2=10", as the reference's is "kept: P0=21, P2=13"), so that a table sent
// on says which curve it holds. Pure functions of the points.
#pragma once

#include "chart/TFastLineSeries.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>
#include <vector>

namespace chart {

struct CurveTable {
    struct Row {
        double y = 0;
        double x = 0;
        std::optional<double> reference;   // none where the reference has no point on this Y
    };

    QString yName, xName;
    QString referenceName;   // empty: no reference column
    std::vector<Row> rows;   // in ascending Y
    QString name;            // the live curve's, "P0=20, P2=10"; empty: its column is headed xName alone

    bool hasReference() const { return !referenceName.isEmpty(); }
    int columnCount() const { return hasReference() ? 3 : 2; }
    // The live column's header in the files: "Тко: P0=20, P2=10" (xName alone without a name).
    QString xHeader() const;
    // Every curve the table holds, by name: "Тко: P0=20, P2=10; kept: P0=21, P2=13".
    QString curveNames() const;
};

// `points` read in ascending Y (inAscendingY), each row with `reference`'s X on its Y, if given.
CurveTable curveTable(const std::vector<TChartPoint> &points, const QString &xName, const QString &yName,
                      const std::vector<TChartPoint> *reference = nullptr, const QString &referenceName = {});

// Tab-separated, as the clipboard takes it: the header line (xHeader for the live column), then the given rows (all when
// empty) in the order given, every line ended by a newline. Numbers in the user's locale without
// bidirectional marks (plainNumberText); an empty field where the reference has no value.
QString tabSeparated(const CurveTable &table, const QList<int> &rows = {});

// CSV for programs (RFC 4180): fields quoted where a comma, quote or line break asks for it,
// numbers with a dot whatever the locale, lines ended by CRLF.
QByteArray commaSeparated(const CurveTable &table);

}  // namespace chart
