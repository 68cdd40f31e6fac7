#include "chart/private/reference.h"

#include "chart/scale/localenumbers.h"

#include <QCoreApplication>

#include <algorithm>
#include <limits>

namespace chart {

namespace {

QString withUnit(const QString &number, const QString &unit)
{
    return unit.isEmpty() ? number : number + QLatin1Char(' ') + unit;
}

}  // namespace

std::optional<double> referenceAt(const std::vector<TChartPoint> &reference, double y)
{
    // the first in list order: sorting by Y alone moves no point past another of equal Y
    const auto at = std::find_if(reference.begin(), reference.end(), [y](const TChartPoint &p) { return p.y == y; });
    if (at == reference.end())
        return std::nullopt;
    return at->x;
}

QString referenceReadout(const std::vector<TChartPoint> &points, SampleRun run,
                         const std::vector<TChartPoint> &reference, const QString &name,
                         const QString &unit)
{
    double lo = std::numeric_limits<double>::infinity(), hi = -lo;
    for (int i = run.first; i <= run.last; ++i) {
        if (const auto x = referenceAt(reference, points[std::size_t(i)].y)) {
            lo = std::min(lo, *x);
            hi = std::max(hi, *x);
        }
    }
    if (lo > hi)
        return {};
    QString values = numberText(lo);
    if (hi > lo)
        values += QChar(0x2026) + numberText(hi);
    //: The tooltip's second line: a reference curve's name and its value(s) at the same Tul,
    //: "kept: P0=20, P2=10 → 44 °C"; %2 carries the unit.
    return QCoreApplication::translate("TChart", "\n%1 → %2").arg(name, withUnit(values, unit));
}

QString describeDifference(const std::vector<TChartPoint> &points,
                           const std::vector<TChartPoint> &reference, const QString &name,
                           const QString &unit)
{
    double lo = std::numeric_limits<double>::infinity(), hi = -lo;
    for (const TChartPoint &p : points) {
        if (const auto kept = referenceAt(reference, p.y)) {
            lo = std::min(lo, p.x - *kept);
            hi = std::max(hi, p.x - *kept);
        }
    }
    if (lo > hi)
        return {};
    const auto amount = [&](double d) { return withUnit(numberText(d), unit); };
    if (lo == 0 && hi == 0)
        //: a screen reader's description: the curve is the same as the reference, "the same as the kept curve"
        return QCoreApplication::translate("TChart", "the same as the %1 curve").arg(name);
    if (lo >= 0) {
        if (lo == hi)
            //: "4 °C higher than the kept curve"
            return QCoreApplication::translate("TChart", "%1 higher than the %2 curve").arg(amount(hi), name);
        //: "4 to 9 °C higher than the kept curve": %1 the smallest, %2 the largest difference with its unit
        return QCoreApplication::translate("TChart", "%1 to %2 higher than the %3 curve")
            .arg(numberText(lo), amount(hi), name);
    }
    if (hi <= 0) {
        if (lo == hi)
            //: "4 °C lower than the kept curve"
            return QCoreApplication::translate("TChart", "%1 lower than the %2 curve").arg(amount(-lo), name);
        //: "4 to 9 °C lower than the kept curve": %1 the smallest, %2 the largest difference with its unit
        return QCoreApplication::translate("TChart", "%1 to %2 lower than the %3 curve")
            .arg(numberText(-hi), amount(-lo), name);
    }
    //: "from 2 °C lower to 5 °C higher than the kept curve"
    return QCoreApplication::translate("TChart", "from %1 lower to %2 higher than the %3 curve")
        .arg(amount(-lo), amount(hi), name);
}

}  // namespace chart
