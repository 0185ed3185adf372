/*
 * Checks the rectangle-rule error function against its own worked sums and std::erf. It then
 * checks that the RectangleSums table and RectangleRule match it bit for bit, and tests the
 * false-alarm and detection percentages built on it. The rule puts its first rectangle at 0 and
 * adds 2/sqrt(pi)·e^(−x²)·dx at abscissae accumulated by dx while they do not pass L. Because pi
 * is passed in, every comparison fixes both dx and pi.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <vector>

#include "common/digit_pattern.h"
#include "common/erf_by_rectangles.h"
#include "common/roc_relations.h"

namespace {

using common::erf_by_rectangles;
using common::RectangleSums;

TEST(ErfByRectangles, FirstRectangleStandsAtZero) {
    // One rectangle at L = 0 gives 2/sqrt(3.14159)·0.001 ≈ 0.0011284.
    EXPECT_NEAR(erf_by_rectangles(0, 0.001, 3.14159), 0.0011284, 0.00000005);
    EXPECT_NEAR(erf_by_rectangles(0, 0.0001, 3.14159), 0.00011284, 0.000000005);
    // Negative and NaN limits count no rectangle and give 0.
    EXPECT_EQ(erf_by_rectangles(-1, 0.001, 3.14159), 0);
    EXPECT_EQ(erf_by_rectangles(NAN, 0.001, 3.14159), 0);
    // Two rectangles once L reaches the accumulated second abscissa.
    EXPECT_EQ(erf_by_rectangles(0.001, 0.001, 4), (std::pow(2.718281828, -(0.001 * 0.001)) * 0.001 + 0.001));
}

TEST(ErfByRectangles, OverEstimatesTheErrorFunctionSlightly) {
    for (double L : {0.5, 1.0, 2.0, 3.0}) {
        const double rule = erf_by_rectangles(L, 0.0001, 3.141592654);
        // Left rectangles overestimate because e^(−x²) falls for x ≥ 0, and with dx = 0.0001 the
        // excess stays under 0.00012.
        EXPECT_GT(rule, std::erf(L));
        EXPECT_LT(rule - std::erf(L), 0.00012);
    }
}

TEST(ErfByRectangles, EndsForAnyLimit) {
    const double settled = erf_by_rectangles(10, 0.001, 3.14159);
    // Once further terms no longer change the sum, larger and infinite limits settle on the same
    // value, so even L = INFINITY returns.
    EXPECT_EQ(erf_by_rectangles(1e300, 0.001, 3.14159), settled);
    EXPECT_EQ(erf_by_rectangles(INFINITY, 0.001, 3.14159), settled);
    EXPECT_NEAR(settled, 1, 0.001);
    // A zero step counts nothing and returns 0.
    EXPECT_EQ(erf_by_rectangles(1, 0, 3.14159), 0);
}

// The abscissae as the rule accumulates them.
std::vector<double> abscissae(double dx, std::size_t n) {
    std::vector<double> x;
    // v is accumulated rather than computed as k·dx, so x[k] carries the same rounding as the
    // rule's k-th abscissa.
    for (double v = 0; x.size() < n; v += dx) x.push_back(v);
    return x;
}

// A table of running sums gives every sum bit for bit: at arbitrary limits,
// at the abscissae themselves and just below them, past the point where the
// terms stop counting, and outside the domain.
TEST(RectangleSums, SameBitsAsDirectSums) {
    for (const auto& [dx, pi] : {std::pair{0.0001, 3.141592654}, {0.001, 3.14159}, {0.0001, 3.14159}}) {
        const RectangleSums table(dx);
        std::vector<double> limits{0, -0.0, -1, NAN, INFINITY, 1e300, 7};
        for (double L = 0.000377; L < 6; L += 0.0531) limits.push_back(L);
        const std::vector<double> x = abscissae(dx, 50000);
        // Each chosen abscissa and the double just below it test whether the rectangle standing
        // exactly at L is counted.
        for (std::size_t k : {1u, 2u, 999u, 1000u, 1001u, 12345u, 21213u, 38999u, 44821u, 49999u}) {
            limits.push_back(x[k]);
            limits.push_back(std::nextafter(x[k], 0.0));
        }
        for (double L : limits) {
            ASSERT_EQ(table.erf(L, pi), erf_by_rectangles(L, dx, pi)) << "dx " << dx << " L " << L;
            ASSERT_EQ(common::RectangleRule(dx, pi).erf(L), erf_by_rectangles(L, dx, pi)) << "dx " << dx << " L " << L;
        }
    }
    // for_step hands back one shared table for a given step.
    EXPECT_EQ(&RectangleSums::for_step(0.001), &RectangleSums::for_step(0.001));
}

namespace roc = common::roc_relations;

TEST(RocRelations, FalseAlarmAtTheThreshold) {
    const auto shown = [](double v) { return common::digit_pattern_format(v, "##.####", '.'); };
    // At 0 the rule's single rectangle gives erf ≈ 0.000113, so (1 − 0.000113)·50 shows 49.9944
    // instead of 50.
    EXPECT_EQ(shown(roc::false_alarm_probability(0)), "49.9944");
    EXPECT_EQ(shown(roc::false_alarm_probability(0.01)), "49.5994");
    EXPECT_EQ(roc::false_alarm_probability(1), (1 - erf_by_rectangles(1 / std::sqrt(2.0), 0.0001, 3.141592654)) * 100 / 2);
}

TEST(RocRelations, DetectionOnBothSidesOfTheThreshold) {
    const common::RectangleRule rule(0.0001, 3.14159);
    const double at_threshold = roc::detection_probability(2, 4, rule);  // e = 0 counts as above
    EXPECT_EQ(at_threshold, (1 - erf_by_rectangles(0, 0.0001, 3.14159)) * 100 / 2);
    // Here e = 2 − √9 = −1, so the percentage uses (1 + erf(−e/√2))·50. With 3 against √4, e = 1
    // and it uses (1 − erf(e/√2))·50.
    const double e = 2 - std::sqrt(9.0);
    EXPECT_EQ(roc::detection_probability(2, 9, rule), (1 + erf_by_rectangles(-e / std::sqrt(2.0), 0.0001, 3.14159)) * 100 / 2);
    EXPECT_EQ(roc::detection_probability(3, 4, rule), (1 - erf_by_rectangles(1 / std::sqrt(2.0), 0.0001, 3.14159)) * 100 / 2);
}

}  // namespace
