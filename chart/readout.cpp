/*
 * Turns chart samples into translated text: a tooltip line for a sample or run, and a shape
 * summary for screen readers. describeSeries sorts the points by Y with inAscendingY, then
 * stretches() splits them into level runs pinned at the series' lowest or highest X and the slopes
 * between them. Each stretch becomes one phrase, and the phrases are joined with a translated
 * separator. Every number goes through numberText, so it reads as the axis labels do.
 */
#include "chart/readout.h"

#include "chart/scale/localenumbers.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>

namespace chart {

QString readoutText(const std::vector<TChartPoint> &points, SampleRun run, const QString &xName,
                    const QString &yName, const QString &unit)
{
    // Both start inverted, so the run's first sample sets them.
    double lo = std::numeric_limits<double>::infinity(), hi = -lo;
    for (int i = run.first; i <= run.last; ++i) {
        lo = std::min(lo, points[std::size_t(i)].y);
        hi = std::max(hi, points[std::size_t(i)].y);
    }
    const QString suffix = unit.isEmpty() ? QString() : QLatin1Char(' ') + unit;
    QString yText = numberText(lo);
    // Only a run whose Y values differ gets a range; a single sample, or a run of equal Y, prints
    // one number.
    if (hi > lo) {
        //: Tooltip: the values of a level run, coldest to warmest, such as "−40 to −5"; words or
        //: a spaced dash, so that nothing runs into their minus signs.
        yText = QCoreApplication::translate("TChart", "%1 to %2").arg(yText, numberText(hi));
    }
    //: Tooltip of the sample under the mouse: %1 = %2 is the Y axis' title and value(s), %4 = %5
    //: the X axis' title and value; %3 is the unit with its leading space, or nothing.
    return QCoreApplication::translate("TChart", "%1 = %2%3 → %4 = %5%3")
        .arg(yName, yText, suffix, xName, numberText(points[std::size_t(run.first)].x));
}

namespace {

enum class Shape { Level, Falling, Rising };

struct Stretch {
    Shape shape;
    std::size_t first, last;   // indices into the samples sorted by Y
};

// The samples split into level runs at the lowest or highest X and the slopes between them.
std::vector<Stretch> stretches(const std::vector<TChartPoint> &s)
{
    // lo and hi mark the samples of smallest and largest X; describeSeries calls this only with a
    // non-empty list, so they are never end().
    const auto [lo, hi] = std::minmax_element(s.begin(), s.end(),
        [](const TChartPoint &a, const TChartPoint &b) { return a.x < b.x; });
    const auto levelStartsAt = [&](std::size_t i) {
        // A level run starts at i only if the next sample has the same X and that X is the series'
        // extreme; a repeated X between the extremes is a staircase step and stays inside a slope.
        return i + 1 < s.size() && s[i + 1].x == s[i].x && (s[i].x == lo->x || s[i].x == hi->x);
    };
    std::vector<Stretch> out;
    std::size_t i = 0;
    while (i + 1 < s.size()) {
        std::size_t j = i;
        if (levelStartsAt(i)) {
            while (j + 1 < s.size() && s[j + 1].x == s[i].x)
                ++j;
            out.push_back({Shape::Level, i, j});
        } else {
            int direction = 0;
            // A slope grows until a level run would start after its first sample, or until X
            // turns; zero steps join whatever direction is current.
            while (j + 1 < s.size() && !(j > i && levelStartsAt(j))) {
                const double step = s[j + 1].x - s[j].x;
                const int sign = step > 0 ? 1 : step < 0 ? -1 : 0;
                if (sign != 0 && direction != 0 && sign != direction)
                    break;   // a turn: the next slope starts here
                if (direction == 0)
                    direction = sign;
                ++j;
            }
            out.push_back({direction > 0 ? Shape::Rising : Shape::Falling, i, j});
        }
        // Neighbouring stretches share their boundary sample: X 95, 95, 50, 20, 20 (lo 20, hi 95)
        // gives Level 0–1, Falling 1–3, Level 3–4.
        i = j;
    }
    return out;
}

}  // namespace

std::vector<TChartPoint> inAscendingY(std::vector<TChartPoint> points)
{
    // Stable, so points of equal Y keep their list order.
    std::stable_sort(points.begin(), points.end(),
                     [](const TChartPoint &a, const TChartPoint &b) { return a.y < b.y; });
    return points;
}

QString describeSeries(const std::vector<TChartPoint> &points, const QString &xName,
                       const QString &yName)
{
    if (points.empty())
        return {};
    const std::vector<TChartPoint> s = inAscendingY(points);
    const std::vector<Stretch> parts = stretches(s);

    QStringList phrases;
    // Without a leading level run the description opens with the first sample, because a slope
    // phrase names only where the slope ends.
    if (parts.empty() || parts.front().shape != Shape::Level) {
        const TChartPoint &start = s.front();
        phrases << QCoreApplication::translate("TChart", "%1 %2 at %3 %4", "a sample: Тко 80 at Тул −40")
                       .arg(xName, numberText(start.x), yName, numberText(start.y));
    }
    for (const Stretch &part : parts) {
        const TChartPoint &first = s[part.first], &last = s[part.last];
        const QString x = numberText(last.x), y = numberText(last.y);
        switch (part.shape) {
        case Shape::Level:
            // A level run that opens the description names its whole Y range; after a slope, its
            // start was already named as that slope's end, so only its end Y is given.
            if (phrases.isEmpty()) {
                phrases << QCoreApplication::translate("TChart", "%1 %2 from %3 %4 to %5",
                                                       "a level run: Тко 95 from Тул −40 to −5")
                               .arg(xName, x, yName, numberText(first.y), y);
            } else {
                phrases << QCoreApplication::translate("TChart", "then %1 %2 up to %3 %4",
                                                       "a level run after a slope: then Тко 1 up to Тул 20")
                               .arg(xName, x, yName, y);
            }
            break;
        case Shape::Falling:
            phrases << QCoreApplication::translate("TChart", "then falling to %1 at %2 %3",
                                                   "then falling to 20 at Тул 20")
                           .arg(x, yName, y);
            break;
        case Shape::Rising:
            phrases << QCoreApplication::translate("TChart", "then rising to %1 at %2 %3",
                                                   "then rising to 60 at Тул 20")
                           .arg(x, yName, y);
            break;
        }
    }
    return phrases.join(QCoreApplication::translate("TChart", ", ", "joins the parts of a curve's description"));
}

}  // namespace chart
