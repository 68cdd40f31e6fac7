/*
 * Adjusts fonts to the design. designPixelFont rounds point sizes to whole pixels at 96 dpi.
 * withInstalledFamily swaps a missing family for an installed substitute. useDesignPixelFonts
 * applies both across a widget tree. installFontSubstitutes registers the substitutes that
 * withInstalledFamily looks for, so it has to run before them.
 */
#include "chart/designfont.h"

#include <QFontDatabase>
#include <QStringList>
#include <QWidget>

#include <cmath>

QFont designPixelFont(const QFont &font)
{
    QFont f = font;
    // A font sized in pixels has no positive point size and passes unchanged; 7.5 points becomes
    // 7.5 × 96 / 72 = 10 pixels.
    if (font.pointSizeF() > 0)
        f.setPixelSize(int(std::lround(font.pointSizeF() * DesignDpi / PointsPerInch)));
    return f;
}

QFont withInstalledFamily(const QFont &font)
{
    const QString family = font.family();
    const QStringList substitutes = QFont::substitutes(family);
    // A family with no registered substitutes returns at once, without listing the installed
    // families.
    if (substitutes.isEmpty())
        return font;
    const QStringList installed = QFontDatabase::families();
    if (installed.contains(family, Qt::CaseInsensitive))
        return font;
    for (const QString &substitute : substitutes)
        for (const QString &name : installed)
            if (name.compare(substitute, Qt::CaseInsensitive) == 0) {
                QFont f = font;
                f.setFamily(name);   // spelt as installed: Qt keeps substitutes in lower case
                return f;
            }
    return font;
}

void useDesignPixelFonts(QWidget *top)
{
    // Only fonts set explicitly are converted; widgets that inherit their font take the converted
    // one from their parent.
    if (top->testAttribute(Qt::WA_SetFont))
        top->setFont(designFont(top->font()));
    for (QWidget *w : top->findChildren<QWidget *>())
        if (w->testAttribute(Qt::WA_SetFont))
            w->setFont(designFont(w->font()));
}

void installFontSubstitutes()
{
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
}
