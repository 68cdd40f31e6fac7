// The one place for fonts as the design drew them. The window and the chart were laid out at 96
// pixels per inch with fonts whose heights are whole pixels (8 points is 11 pixels, 10 points is
// 13); Qt keeps point sizes exact, which would make every text a third of a pixel larger. Fonts
// the design names but the system lacks ("MS Sans Serif", "Arial") are drawn with Liberation
// Sans, which has Arial's metrics, so texts keep their designed widths.
#pragma once

#include <QFont>

class QWidget;

inline constexpr double DesignDpi = 96.0;
inline constexpr double PointsPerInch = 72.0;

// `font` with a size in points turned into that whole pixel size; other fonts as they are.
QFont designPixelFont(const QFont &font);

// `font` itself when its family is installed (or nothing installed replaces it); otherwise the
// same font in the first installed family of QFont::substitutes(). Qt would look a missing
// family up through a fontconfig fallback query (a few million instructions) for each font that
// names it, before trying the application's substitutes; naming the substitute directly skips
// the query and draws the same glyphs.
QFont withInstalledFamily(const QFont &font);

// Both of the above: the font as it is drawn.
inline QFont designFont(const QFont &font) { return withInstalledFamily(designPixelFont(font)); }

// Applies designFont to `top` and every child that sets a font of its own.
void useDesignPixelFonts(QWidget *top);

// Registers Liberation Sans for "MS Sans Serif" and "Arial"; call before the first font is made.
void installFontSubstitutes();
