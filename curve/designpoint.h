// Which whole P0/P2 give a wanted Tko at a chosen Tul: the radiators' design point. Either P0
// stays as it is and only P2 is sought, or a second point fixes P0 too. Every pair in
// ParamMin..ParamMax is a candidate; the answer is the one whose curve comes nearest.
#pragma once

#include "curve/curve.h"

#include <optional>
#include <vector>

namespace curve {

struct DesignPoint {
    int Tul = 0;
    int Tko = 0;   // wanted
    friend bool operator==(const DesignPoint &, const DesignPoint &) = default;
};

enum class DesignError {
    TulOutOfRange,    // not within TulFirst..TulLast
    TkoOutOfRange,    // not within TkoMin..TkoMax
    ParamOutOfRange,  // the kept P0 (or the current pair) not within ParamMin..ParamMax
    SameTul,          // two points at one Tul: one curve gives one Tko there
    NoPoint,          // neither one nor two points
};

// Why no allowed curve passes through the points: what the curve through them would need, were P0
// and P2 any real numbers (the formula without its truncation and limits).
enum class Misfit {
    None,          // a curve with P0 and P2 within their bounds passes through the points
    P2BelowMin,    // Tko rising with Tul (with P0 kept: the point below what P2 0 gives)
    P2AboveMax,    // steeper than P2 50 makes it
    P0BelowMin,    // two points: the line through them needs P0 below 0
    P0AboveMax,    // ... or above 50
    FlatAtP0,      // P0 kept, the point at Tul = P0, where every P2 gives the same Tko
};

// What the nearest curve gives at each point, and whether the wanted value is within what any
// candidate curve gives there at all (the limits at TkoMin and TkoMax, and the parameters' bounds,
// leave some points out of reach).
struct DesignResult {
    int P0 = 0;
    int P2 = 0;
    std::vector<DesignPoint> wanted;
    std::vector<int> got;          // per point, CalcTko(P0, P2, point.Tul)
    std::vector<bool> reachable;   // per point
    int largestMiss = 0;           // the largest |got - wanted|
    // Whether whole steps explain the miss: a curve of real P0/P2 within the bounds passes
    // through the points (so the miss is below stepMissBound20's). When not, `misfit` says what
    // the curve through them would need.
    bool withinSteps = true;
    Misfit misfit = Misfit::None;
};

// One point with P0 kept (keepP0: the current P0), or two points fitting both parameters.
// Nearest means the smallest largest miss over the points, then the smallest sum of misses;
// among curves that come equally near, the one fewest steps away from the current pair (so
// nothing moves when the current curve already answers), then the lower P0, then the lower P2.
struct DesignRequest {
    std::vector<DesignPoint> points;   // one or two
    bool keepP0 = true;                // with one point only; two points always fit P0 too
    int currentP0 = StartP0;
    int currentP2 = StartP2;
};

std::optional<DesignError> validate(const DesignRequest &request);

// The nearest curve; the request must have passed validate().
DesignResult solveDesign(const DesignRequest &request);

// Twenty times the miss that whole steps alone can cause at `point`: if a curve of real P0/P2
// within the bounds passes exactly through the request's points, the nearest whole pair misses
// each point by less than the largest of these over the points (divided by 20).
int stepMissBound20(const DesignRequest &request, DesignPoint point);

}  // namespace curve
