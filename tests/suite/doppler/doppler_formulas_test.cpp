/*
 * Checks the two Doppler formulas on fixed inputs: their exact values, the text or whole number a
 * window would show, where each one crosses a panel limit, and which inputs give no finite result.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "common/digit_pattern.h"
#include "common/whole_numbers.h"
#include "suite/doppler/doppler_formulas.h"

namespace {

using suite::doppler_shift;
using suite::reflection_distance;

TEST(DopplerShift, WorkedValues) {
    // The expected values fit frequency times speed times 0.69, the product the curve test in the
    // windows tests uses. For example, 10·15·0.69 = 103.5 shows as 104 and 1·-10·0.69 = -6.9 shows
    // as -7, while a zero shift shows as empty text.
    EXPECT_EQ(doppler_shift(10, 15), 103.5);
    struct Case {
        double f, v;
        const char* text;
    };
    for (const Case& c : {Case{10, 15, "104"}, Case{1, 1, "1"}, Case{0, 15, ""}, Case{10, 0, ""}, Case{1, -10, "-7"}})
        EXPECT_EQ(common::digit_pattern_format(doppler_shift(c.f, c.v), "#####", '.'), c.text) << c.f << " " << c.v;
    EXPECT_FALSE(std::isfinite(doppler_shift(1e300, 1e300)));
}

TEST(DopplerShift, ReachesTheTopOfThePanelNear7Point25KHzAt1000Knots) {
    // On that product, 7.246·1000·0.69 ≈ 4999.7 and 7.247·1000·0.69 ≈ 5000.4, so the crossing of
    // 5000 lies between them.
    EXPECT_LT(doppler_shift(7.246, 1000), 5000);
    EXPECT_GT(doppler_shift(7.247, 1000), 5000);
}

TEST(ReflectionDistance, WorkedValues) {
    EXPECT_NEAR(reflection_distance(1000, 7), 16288.7067, 1e-4);
    struct Case {
        double h, b, whole;
    };
    // whole_part rounds down rather than toward zero, so -16288.7 becomes -16289. Also 2/tan(1°) ≈
    // 114.6 gives 114 and 2/tan(60°) ≈ 1.15 gives 1.
    for (const Case& c : {Case{1000, 7, 16288}, Case{1, 1, 114}, Case{1, 60, 1}, Case{1000, -7, -16289}, Case{-1000, 7, -16289}})
        EXPECT_EQ(common::whole_part(reflection_distance(c.h, c.b)), c.whole) << c.h << " " << c.b;
    EXPECT_NEAR(reflection_distance(1, 60), 2 / std::tan(60 * 3.14159 / 180), 1e-15);
}

TEST(ReflectionDistance, HasNoFiniteValueAtAZeroAngleOrPastTheRange) {
    // A zero angle has a zero tangent, so the quotient is infinite, and with a zero depth it is
    // 0/0.
    EXPECT_FALSE(std::isfinite(reflection_distance(1, 0)));
    EXPECT_FALSE(std::isfinite(reflection_distance(0, 0)));
    EXPECT_FALSE(std::isfinite(reflection_distance(DBL_MAX, 7)));
    EXPECT_FALSE(std::isfinite(reflection_distance(1, DBL_MAX)));
}

TEST(ReflectionDistance, At1000MetresLeavesTheTopOfThePanelAt1Point15Degrees) {
    EXPECT_GT(reflection_distance(1000, 1), 100000);
    EXPECT_GT(reflection_distance(1000, 1.14), 100000);
    EXPECT_LT(reflection_distance(1000, 1.15), 100000);
}

}  // namespace
