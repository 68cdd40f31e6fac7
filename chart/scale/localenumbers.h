// The one place that asks the locale how numbers are written: every number the chart shows or
// says (axis labels, legend, tooltip, accessible description) is numberText(), so they always
// agree. The C and POSIX locales write numbers as English does ("1,234.5").
#pragma once

#include "chart/scale/numberformat.h"

#include <QLocale>
#include <QString>

namespace chart {

// The decimal mark, group separator, minus sign and digits of `locale`.
NumberSymbols numberSymbols(const QLocale &locale);

// Those of the system locale (LC_ALL, LC_NUMERIC, LANG), read once.
const NumberSymbols &systemNumberSymbols();

// `value` in the chart's number format with the system locale's symbols.
QString numberText(double value);

// `text` without the invisible bidirectional marks some locales write around a sign (Hebrew puts
// U+200E before its minus). Tables for other programs leave them out: a spreadsheet takes a
// number with a mark for text. On screen they stay, where they keep the sign in its place.
QString withoutBidiMarks(QString text);

// numberText() for such tables.
QString plainNumberText(double value);

}  // namespace chart
