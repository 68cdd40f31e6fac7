#include "curve/designpoint.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>

namespace curve {

namespace {

bool inRange(int v, int lo, int hi) { return v >= lo && v <= hi; }

// The lowest and highest Tko any allowed pair gives at `tul` (with P0 fixed when p0 is set).
std::pair<int, int> reachAt(int tul, std::optional<int> p0)
{
    int lo = TkoMax, hi = TkoMin;
    for (int a = p0.value_or(ParamMin); a <= p0.value_or(ParamMax); ++a)
        for (int b = ParamMin; b <= ParamMax; ++b) {
            const int tko = CalcTko(a, b, tul);
            lo = std::min(lo, tko);
            hi = std::max(hi, tko);
        }
    return {lo, hi};
}

}  // namespace

// The curve through the points with real P0 = a and P2 = b, Tko = a + (a - Tul) * b / 10 without
// truncation or limits, and what it would need outside the bounds (None: it is within them).
Misfit misfitOf(const DesignRequest &request, bool keepP0)
{
    const auto &pts = request.points;
    if (keepP0) {
        const double a = request.currentP0, t = pts[0].Tul, k = pts[0].Tko;
        if (t == a)
            return k == CalcTko(request.currentP0, 0, pts[0].Tul) ? Misfit::None : Misfit::FlatAtP0;
        const double b = 10 * (k - a) / (a - t);
        return b < ParamMin ? Misfit::P2BelowMin : b > ParamMax ? Misfit::P2AboveMax : Misfit::None;
    }
    if (pts.size() < 2)
        return Misfit::None;   // one point with P0 free: P0 = Tko, or P0 50 and a slope, always fits
    const double t1 = pts[0].Tul, k1 = pts[0].Tko, t2 = pts[1].Tul, k2 = pts[1].Tko;
    const double b = 10 * (k1 - k2) / (t2 - t1);
    if (b < ParamMin)
        return Misfit::P2BelowMin;
    if (b > ParamMax)
        return Misfit::P2AboveMax;
    const double a = (k1 + t1 * b / 10) / (1 + b / 10);
    return a < ParamMin ? Misfit::P0BelowMin : a > ParamMax ? Misfit::P0AboveMax : Misfit::None;
}

std::optional<DesignError> validate(const DesignRequest &request)
{
    const auto &points = request.points;
    if (points.empty() || points.size() > 2)
        return DesignError::NoPoint;
    for (const DesignPoint &p : points) {
        if (!inRange(p.Tul, TulFirst, TulLast))
            return DesignError::TulOutOfRange;
        if (!inRange(p.Tko, TkoMin, TkoMax))
            return DesignError::TkoOutOfRange;
    }
    if (points.size() == 2 && points[0].Tul == points[1].Tul)
        return DesignError::SameTul;
    if (!inRange(request.currentP0, ParamMin, ParamMax) || !inRange(request.currentP2, ParamMin, ParamMax))
        return DesignError::ParamOutOfRange;
    return std::nullopt;
}

DesignResult solveDesign(const DesignRequest &request)
{
    const bool keepP0 = request.keepP0 && request.points.size() == 1;
    const int p0First = keepP0 ? request.currentP0 : ParamMin;
    const int p0Last = keepP0 ? request.currentP0 : ParamMax;

    // (largest miss, sum of misses, steps from the current pair, P0, P2): smaller is nearer
    using Rank = std::tuple<int, int, int, int, int>;
    std::optional<Rank> best;
    for (int p0 = p0First; p0 <= p0Last; ++p0)
        for (int p2 = ParamMin; p2 <= ParamMax; ++p2) {
            int largest = 0, sum = 0;
            for (const DesignPoint &pt : request.points) {
                const int miss = std::abs(CalcTko(p0, p2, pt.Tul) - pt.Tko);
                largest = std::max(largest, miss);
                sum += miss;
            }
            const int steps = std::abs(p0 - request.currentP0) + std::abs(p2 - request.currentP2);
            const Rank rank{largest, sum, steps, p0, p2};
            if (!best || rank < *best)
                best = rank;
        }

    DesignResult result;
    result.largestMiss = std::get<0>(*best);
    result.P0 = std::get<3>(*best);
    result.P2 = std::get<4>(*best);
    result.wanted = request.points;
    int bound20 = 0;
    for (const DesignPoint &pt : request.points) {
        result.got.push_back(CalcTko(result.P0, result.P2, pt.Tul));
        const auto [lo, hi] = reachAt(pt.Tul, keepP0 ? std::optional<int>(request.currentP0) : std::nullopt);
        result.reachable.push_back(inRange(pt.Tko, lo, hi));
        bound20 = std::max(bound20, stepMissBound20(request, pt));
    }
    // Without a wanted Tko at a limit the curve through the points is exact: whole steps explain
    // the miss when it is within the bounds. At a limit, a curve beyond it is held there and may
    // still pass, so only a miss beyond what whole steps can cause proves that none does.
    const Misfit misfit = misfitOf(request, keepP0);
    const bool atLimit = std::any_of(request.points.begin(), request.points.end(),
                                     [](DesignPoint p) { return p.Tko == TkoMin || p.Tko == TkoMax; });
    result.withinSteps = misfit == Misfit::None || (atLimit && 20 * result.largestMiss < bound20);
    if (!result.withinSteps)
        result.misfit = misfit;
    return result;
}

// Say the real pair (a, b), within the bounds, gives exactly the wanted Tko k at each point t:
// k = clamp(a + (a - t) * b / 10). Take the whole pair A = round(a), B = round(b), both within the
// bounds too. Its Tko is clamp(trunc((A - t) * B / 10) + A); the limits only bring two values
// nearer, so it misses k by at most
//     |trunc(x) - x|                              < 1     x = (A - t) * B / 10
//   + |(A - a) * (1 + B / 10)|                   <= 1/2 * (1 + 50 / 10) = 3
//   + |(a - t) * (B - b) / 10|                   <= |a - t| / 20
// ((A - t) * B - (a - t) * b = (A - a) * B + (a - t) * (B - b)). With P0 kept, A = a and the
// second term is 0; a is the kept P0. With P0 free, a is somewhere in 0..50, so |a - t| is at most
// 50 - t for t in -40..20. The solver's answer has a largest miss no larger than this pair's, so
// below the largest of the points' bounds: at most 8.5 °C (at Tul -40, P0 free), 5.5 with P0
// kept. Kept in twentieths, to stay in whole numbers.
int stepMissBound20(const DesignRequest &request, DesignPoint point)
{
    const bool keepP0 = request.keepP0 && request.points.size() == 1;
    if (keepP0)
        return 20 + std::abs(request.currentP0 - point.Tul);
    return 20 + 60 + (ParamMax - point.Tul);
}

}  // namespace curve
