/*
 * Finds the sample nearest the mouse pointer by mapping every point to pixels with the same
 * ScaleMaps that painting uses. It keeps only points drawn inside the plot and within reach. It
 * then widens the hit to the run of adjacent samples that share its X.
 */
#include "chart/samplehit.h"


namespace chart {

std::optional<SampleRun> sampleUnderPointer(const std::vector<TChartPoint> &points,
                                            const ScaleMap &xMap, const ScaleMap &yMap,
                                            const QRect &plotRect, QPointF pointer, double reach)
{
    const auto inPlot = [&](double x, double y) {
        return x >= plotRect.left() && x <= plotRect.right() && y >= plotRect.top()
               && y <= plotRect.bottom();
    };
    if (!inPlot(pointer.x(), pointer.y()))
        return std::nullopt;

    int best = -1;
    // Starting at reach squared makes reach the limit: a point exactly reach away is taken only
    // while nothing has been found yet, and a farther point never is.
    double bestDistance2 = reach * reach;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const double px = xMap.toPixel(points[i].x), py = yMap.toPixel(points[i].y);
        if (!inPlot(px, py))   // clipped away: not on screen, so not offered either
            continue;
        const double dx = px - pointer.x(), dy = py - pointer.y();
        const double distance2 = dx * dx + dy * dy;
        // The strict comparison keeps the first of equally near points.
        if (distance2 < bestDistance2 || (best < 0 && distance2 == bestDistance2)) {
            best = int(i);
            bestDistance2 = distance2;
        }
    }
    if (best < 0)
        return std::nullopt;

    // Points are kept in ascending X, so every sample sharing this X is a neighbour.
    SampleRun run{best, best};
    const double x = points[std::size_t(best)].x;
    // With X 0, 5, 5, 5, 10 and best 2, the two walks give the run 1–3.
    while (run.first > 0 && points[std::size_t(run.first - 1)].x == x)
        --run.first;
    while (run.last + 1 < int(points.size()) && points[std::size_t(run.last + 1)].x == x)
        ++run.last;
    return run;
}

}  // namespace chart
