// The chart and its table as files: PNG, SVG, PDF, and the table (chart/curvetable.h) as TSV
// (the clipboard's text) or CSV (RFC 4180, for programs). A file is written whole or not at all;
// an existing file stays as it was when writing fails; pipes and character devices are written
// as streams (filewrite.h).
#pragma once

#include <QString>

#include <optional>

class QIODevice;
class TChart;

enum class ChartFileType { Png, Svg, Pdf, Tsv, Csv };

// The type named by the file name's extension (case ignored); none for any other. "-" and
// "/dev/stdout" (standard output) are PNG.
std::optional<ChartFileType> chartFileType(const QString &fileName);

// Writes the chart as it shows now to `fileName` ("-" or "/dev/stdout": standard output).
// Returns why it failed, one sentence naming the file, or an empty string when all went well.
QString saveChart(TChart &chart, const QString &fileName, ChartFileType type);
