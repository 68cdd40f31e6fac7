// The design-point solver: named cases with their answers, and a sweep over many requests
// checked against a search of all 51 x 51 pairs written from the rules, not from the solver.
#include "curve/designpoint.h"

#include <QtTest>

#include <algorithm>
#include <cstdlib>
#include <vector>

using namespace curve;

Q_DECLARE_METATYPE(std::vector<curve::DesignPoint>)
Q_DECLARE_METATYPE(std::vector<int>)
Q_DECLARE_METATYPE(std::vector<bool>)

namespace {

struct Pair {
    int p0, p2;
};

// Every allowed pair, and for each its misses at the points: the nearest are those whose
// largest miss is least, then whose sum is least; then fewest steps from the current pair,
// then lower P0, then lower P2.
Pair bruteForceNearest(const DesignRequest &r)
{
    const bool keep = r.keepP0 && r.points.size() == 1;
    std::vector<Pair> all;
    for (int p0 = 0; p0 <= 50; ++p0)
        for (int p2 = 0; p2 <= 50; ++p2)
            if (!keep || p0 == r.currentP0)
                all.push_back({p0, p2});
    const auto misses = [&](Pair c) {
        std::vector<int> m;
        for (const DesignPoint &pt : r.points)
            m.push_back(std::abs(CalcTko(c.p0, c.p2, pt.Tul) - pt.Tko));
        return m;
    };
    const auto keepLeast = [&](auto measure) {
        int least = INT_MAX;
        for (Pair c : all)
            least = std::min(least, measure(c));
        std::erase_if(all, [&](Pair c) { return measure(c) != least; });
    };
    keepLeast([&](Pair c) { auto m = misses(c); return *std::max_element(m.begin(), m.end()); });
    keepLeast([&](Pair c) { auto m = misses(c); return m[0] + (m.size() > 1 ? m[1] : 0); });
    keepLeast([&](Pair c) { return std::abs(c.p0 - r.currentP0) + std::abs(c.p2 - r.currentP2); });
    return all.front();   // generated in ascending P0, then P2
}

bool bruteForceReachable(const DesignRequest &r, DesignPoint pt)
{
    const bool keep = r.keepP0 && r.points.size() == 1;
    bool below = false, above = false;
    for (int p0 = 0; p0 <= 50; ++p0)
        for (int p2 = 0; p2 <= 50; ++p2)
            if (!keep || p0 == r.currentP0) {
                below |= CalcTko(p0, p2, pt.Tul) <= pt.Tko;
                above |= CalcTko(p0, p2, pt.Tul) >= pt.Tko;
            }
    return below && above;
}

void compareWithBruteForce(const DesignRequest &r)
{
    QVERIFY(!validate(r));
    const DesignResult got = solveDesign(r);
    const Pair want = bruteForceNearest(r);
    QCOMPARE(got.P0, want.p0);
    QCOMPARE(got.P2, want.p2);
    QCOMPARE(got.got.size(), r.points.size());
    int largestMiss = 0;
    for (std::size_t i = 0; i < r.points.size(); ++i) {
        QCOMPARE(got.got[i], CalcTko(want.p0, want.p2, r.points[i].Tul));
        QCOMPARE(bool(got.reachable[i]), bruteForceReachable(r, r.points[i]));
        largestMiss = std::max(largestMiss, std::abs(got.got[i] - r.points[i].Tko));
    }
    QCOMPARE(got.largestMiss, largestMiss);
}

}  // namespace

class TestDesignPoint : public QObject
{
    Q_OBJECT
private slots:
    void answers_data();
    void answers();
    void invalid_data();
    void invalid();
    void misfits_data();
    void misfits();
    void curvesThroughThePointsFit();
    void onePointAgreesWithBruteForce();
    void twoPointsAgreeWithBruteForce();
};

void TestDesignPoint::answers_data()
{
    QTest::addColumn<std::vector<DesignPoint>>("points");
    QTest::addColumn<bool>("keepP0");
    QTest::addColumn<int>("currentP0");
    QTest::addColumn<int>("currentP2");
    QTest::addColumn<int>("p0");
    QTest::addColumn<int>("p2");
    QTest::addColumn<std::vector<int>>("got");
    QTest::addColumn<std::vector<bool>>("reachable");
    using V = std::vector<DesignPoint>;
    // 34 * 10 / 10 + 20 = 54, 34 * 11 / 10 + 20 = 57: no whole P2 gives 55
    QTest::newRow("between two steps, nearest below") << V{{-14, 55}} << true << 20 << 10
        << 20 << 10 << std::vector<int>{54} << std::vector<bool>{true};
    QTest::newRow("exact, P2 changes") << V{{0, 40}} << true << 20 << 13
        << 20 << 10 << std::vector<int>{40} << std::vector<bool>{true};
    // every P2 gives 20 at Tul = P0 = 20
    QTest::newRow("at Tul = P0 only P0 counts") << V{{20, 60}} << true << 20 << 10
        << 20 << 10 << std::vector<int>{20} << std::vector<bool>{false};
    QTest::newRow("under the lowest, P2 at its bound") << V{{-14, 5}} << true << 20 << 10
        << 20 << 0 << std::vector<int>{20} << std::vector<bool>{false};
    QTest::newRow("95 reached before P2's bound") << V{{-40, 95}} << true << 0 << 10
        << 0 << 24 << std::vector<int>{95} << std::vector<bool>{true};
    // 1 * P2 / 10 + 20 is 20 for P2 0..9: of those, 9 is one step from 10
    QTest::newRow("equally near: fewest steps") << V{{19, 20}} << true << 20 << 10
        << 20 << 9 << std::vector<int>{20} << std::vector<bool>{true};
    QTest::newRow("P0 free: 1 at the warm end") << V{{20, 1}} << false << 20 << 10
        << 10 << 10 << std::vector<int>{1} << std::vector<bool>{true};
    QTest::newRow("two points, nearest") << V{{-14, 55}, {15, 25}} << false << 20 << 10
        << 20 << 10 << std::vector<int>{54, 25} << std::vector<bool>{true, true};
    QTest::newRow("two points at both limits") << V{{-40, 95}, {20, 1}} << false << 20 << 10
        << 12 << 16 << std::vector<int>{95, 1} << std::vector<bool>{true, true};
    // a curve never rises with Tul: the best is flat, halfway
    QTest::newRow("two points, each in reach, together not") << V{{20, 95}, {-40, 1}} << false << 20 << 10
        << 48 << 0 << std::vector<int>{48, 48} << std::vector<bool>{true, true};
    // (45, 20) and (50, 15) both give 95 at 20 and are 35 steps away: the lower P0
    QTest::newRow("equally near and equally far: lower P0") << V{{20, 95}} << false << 20 << 10
        << 45 << 20 << std::vector<int>{95} << std::vector<bool>{true};
    QTest::newRow("P0 50 kept: P2 at its lower bound") << V{{-40, 1}} << true << 50 << 10
        << 50 << 0 << std::vector<int>{50} << std::vector<bool>{false};
    // with P0 0 every P2 gives 1 at Tul 20: nothing moves
    QTest::newRow("P0 0 kept: no P2 helps") << V{{20, 95}} << true << 0 << 10
        << 0 << 10 << std::vector<int>{1} << std::vector<bool>{false};
    // 5 * 50 / 10 + 0 = 25 is the most P0 0 gives at Tul -5
    QTest::newRow("P2 at its upper bound") << V{{-5, 95}} << true << 0 << 10
        << 0 << 50 << std::vector<int>{25} << std::vector<bool>{false};
}

void TestDesignPoint::answers()
{
    QFETCH(std::vector<DesignPoint>, points);
    QFETCH(bool, keepP0);
    QFETCH(int, currentP0);
    QFETCH(int, currentP2);
    const DesignRequest request{points, keepP0, currentP0, currentP2};
    QVERIFY(!validate(request));
    const DesignResult result = solveDesign(request);
    QTEST(result.P0, "p0");
    QTEST(result.P2, "p2");
    QTEST(result.got, "got");
    QTEST(result.reachable, "reachable");
    compareWithBruteForce(request);
}

// Points no allowed curve passes through: the answer says what the curve through them would
// need, and never that whole steps explain the miss.
void TestDesignPoint::misfits_data()
{
    QTest::addColumn<std::vector<DesignPoint>>("points");
    QTest::addColumn<bool>("keepP0");
    QTest::addColumn<int>("misfit");
    QTest::addColumn<int>("largestMiss");
    using V = std::vector<DesignPoint>;
    // the warmer point wants the warmer circuit
    QTest::newRow("Tko rising with Tul") << V{{-20, 20}, {20, 51}} << false << int(Misfit::P2BelowMin) << 16;
    QTest::newRow("rising, near the top limit") << V{{20, 95}, {-10, 60}} << false << int(Misfit::P2BelowMin) << 27;
    // 70 °C over 10 °C: P2 70
    QTest::newRow("steeper than P2 50") << V{{-20, 90}, {-10, 20}} << false << int(Misfit::P2AboveMax) << 17;
    // the line through them has P2 39.4, but P0 -11.9
    QTest::newRow("P0 below 0") << V{{-34, 75}, {-17, 8}} << false << int(Misfit::P0BelowMin) << 20;
    // the line through them has P2 5 and P0 56.7: whole steps come within 2 °C, yet no curve fits
    QTest::newRow("P0 above 50, a small miss") << V{{-10, 90}, {10, 80}} << false << int(Misfit::P0AboveMax) << 2;
    QTest::newRow("P0 kept, below P2 0") << V{{-14, 5}} << true << int(Misfit::P2BelowMin) << 15;
    QTest::newRow("P0 kept, above P2 50") << V{{10, 80}} << true << int(Misfit::P2AboveMax) << 10;
    QTest::newRow("P0 kept, at Tul = P0") << V{{20, 21}} << true << int(Misfit::FlatAtP0) << 1;
}

void TestDesignPoint::misfits()
{
    QFETCH(std::vector<DesignPoint>, points);
    QFETCH(bool, keepP0);
    const DesignRequest request{points, keepP0, 20, 10};
    QVERIFY(!validate(request));
    const DesignResult result = solveDesign(request);
    QVERIFY(!result.withinSteps);
    QTEST(int(result.misfit), "misfit");
    QTEST(result.largestMiss, "largestMiss");
    compareWithBruteForce(request);
}

// The converse, and the bound of what whole steps cause: points on a curve of real P0/P2 within
// the bounds (Tko whole at both) are answered as within whole steps, with a miss below the bound.
void TestDesignPoint::curvesThroughThePointsFit()
{
    int largest = 0;   // the largest miss seen
    const auto check = [&largest](const DesignRequest &r) {
        const DesignResult result = solveDesign(r);
        int bound20 = 0;
        for (const DesignPoint &pt : r.points)
            bound20 = std::max(bound20, stepMissBound20(r, pt));
        QVERIFY(result.withinSteps);
        QCOMPARE(int(result.misfit), int(Misfit::None));
        QVERIFY2(20 * result.largestMiss < bound20, qPrintable(QStringLiteral("missed by %1").arg(result.largestMiss)));
        largest = std::max(largest, result.largestMiss);
    };
    // two points: a whole drop m from the colder to the warmer gives P2 = 10 m / (t2 - t1)
    for (int t1 = TulFirst; t1 <= TulLast; t1 += 7)
        for (int apart : {1, 3, 8, 21, 50})
            for (int m = 0, t2 = t1 + apart; t2 <= TulLast && m <= 5 * apart; m += 1 + apart / 4)
                for (int k2 = TkoMin + 1; k2 + m < TkoMax; k2 += 7) {
                    const double b = 10.0 * m / (t2 - t1), a = (k2 + m + t1 * b / 10) / (1 + b / 10);
                    if (a < ParamMin || a > ParamMax)
                        continue;
                    check({{{t1, k2 + m}, {t2, k2}}, false, 20, 10});
                    if (QTest::currentTestFailed())
                        QFAIL(qPrintable(QStringLiteral("(%1, %2) and (%3, %4)").arg(t1).arg(k2 + m).arg(t2).arg(k2)));
                }
    // one point, P0 kept: every Tko between what P2 0 and P2 50 give without the limits
    for (int p0 = ParamMin; p0 <= ParamMax; p0 += 5)
        for (int tul = TulFirst; tul <= TulLast; tul += 3)
            for (int tko = TkoMin + 1; tko < TkoMax; ++tko) {
                const int atP2Max = p0 + (p0 - tul) * 5;   // P2 0 gives p0 itself
                if (tul == p0 || tko < std::min(p0, atP2Max) || tko > std::max(p0, atP2Max))
                    continue;
                check({{{tul, tko}}, true, p0, 10});
                if (QTest::currentTestFailed())
                    QFAIL(qPrintable(QStringLiteral("P0 %1 kept, (%2, %3)").arg(p0).arg(tul).arg(tko)));
            }
    QVERIFY2(largest > 0, "no pair took whole steps to miss");   // the sweep reaches misses at all
}

void TestDesignPoint::invalid_data()
{
    QTest::addColumn<std::vector<DesignPoint>>("points");
    QTest::addColumn<int>("currentP0");
    QTest::addColumn<int>("error");
    using V = std::vector<DesignPoint>;
    QTest::newRow("Tul below -40") << V{{-41, 50}} << 20 << int(DesignError::TulOutOfRange);
    QTest::newRow("Tul above 20") << V{{21, 50}} << 20 << int(DesignError::TulOutOfRange);
    QTest::newRow("Tko 0") << V{{0, 0}} << 20 << int(DesignError::TkoOutOfRange);
    QTest::newRow("Tko 96") << V{{0, 96}} << 20 << int(DesignError::TkoOutOfRange);
    QTest::newRow("second point out of range") << V{{0, 40}, {30, 40}} << 20 << int(DesignError::TulOutOfRange);
    QTest::newRow("two points, one Tul") << V{{5, 40}, {5, 50}} << 20 << int(DesignError::SameTul);
    QTest::newRow("no point") << V{} << 20 << int(DesignError::NoPoint);
    QTest::newRow("three points") << V{{0, 40}, {5, 40}, {10, 40}} << 20 << int(DesignError::NoPoint);
    QTest::newRow("kept P0 beyond 50") << V{{0, 40}} << 51 << int(DesignError::ParamOutOfRange);
}

void TestDesignPoint::invalid()
{
    QFETCH(std::vector<DesignPoint>, points);
    QFETCH(int, currentP0);
    QFETCH(int, error);
    const auto found = validate(DesignRequest{points, true, currentP0, 10});
    QVERIFY(found);
    QCOMPARE(int(*found), error);
}

void TestDesignPoint::onePointAgreesWithBruteForce()
{
    for (int p0 : {0, 7, 20, 50})
        for (int tul = TulFirst; tul <= TulLast; tul += 6)
            for (int tko = TkoMin; tko <= TkoMax; tko += 8)
                for (bool keep : {true, false}) {
                    compareWithBruteForce({{{tul, tko}}, keep, p0, 10});
                    if (QTest::currentTestFailed())
                        QFAIL(qPrintable(QStringLiteral("P0 %1, Tul %2, Tko %3, keep %4").arg(p0).arg(tul).arg(tko).arg(keep)));
                }
}

void TestDesignPoint::twoPointsAgreeWithBruteForce()
{
    for (int tulA = TulFirst; tulA <= TulLast; tulA += 15)
        for (int tulB = tulA + 10; tulB <= TulLast; tulB += 15)
            for (int tkoA = TkoMin; tkoA <= TkoMax; tkoA += 23)
                for (int tkoB = TkoMin; tkoB <= TkoMax; tkoB += 31) {
                    compareWithBruteForce({{{tulA, tkoA}, {tulB, tkoB}}, false, 20, 10});
                    if (QTest::currentTestFailed())
                        QFAIL(qPrintable(QStringLiteral("(%1, %2) and (%3, %4)").arg(tulA).arg(tkoA).arg(tulB).arg(tkoB)));
                }
}

QTEST_APPLESS_MAIN(TestDesignPoint)
#include "tst_designpoint.moc"
