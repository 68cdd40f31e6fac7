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

bool DesignResult::exact() const
{
    for (std::size_t i = 0; i < wanted.size(); ++i)
        if (got[i] != wanted[i].Tko)
            return false;
    return true;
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
    result.P0 = std::get<3>(*best);
    result.P2 = std::get<4>(*best);
    result.wanted = request.points;
    for (const DesignPoint &pt : request.points) {
        result.got.push_back(CalcTko(result.P0, result.P2, pt.Tul));
        const auto [lo, hi] = reachAt(pt.Tul, keepP0 ? std::optional<int>(request.currentP0) : std::nullopt);
        result.reachable.push_back(inRange(pt.Tko, lo, hi));
    }
    return result;
}

}  // namespace curve
