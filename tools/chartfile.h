// The chart and its table as files: PNG, SVG, PDF, and the table (chart/curvetable.h) as TSV
// (the clipboard's text) or CSV (RFC 4180, for programs). A file is written whole or not at all;
// an existing file stays as it was when writing fails; pipes and character devices are written
// as streams (filewrite.h). Every file names the curves it shows: the tables in the live
// column's header (curvetable.h), the pictures in their metadata (PNG text, SVG title and
// description, PDF title), their pixels as the window shows them.
#pragma once

#include "io/filewrite.h"

#include <QString>

#include <optional>

class QIODevice;
class TChart;

enum class ChartFileType { Png, Svg, Pdf, Tsv, Csv };

// The type named by the file name's extension (case ignored); none for any other. "-" and
// "/dev/stdout" (standard output) are PNG.
std::optional<ChartFileType> chartFileType(const QString &fileName);

// Writes the chart as it shows now to `fileName` ("-" or "/dev/stdout": standard output); a pipe
// without a reader is waited for or refused as `pipe` says (filewrite.h). Returns why it failed,
// one sentence naming the file, or an empty string when all went well.
QString saveChart(TChart &chart, const QString &fileName, ChartFileType type,
                  PipeReader pipe = PipeReader::Wait);
