/*
 * Checks the directivity indices, the rectangle-rule J1 integral, the beam-pattern sampler and the
 * piston and line patterns against worked numbers and against plain sums written out here.
 * j1_term_by_term and piston_term_by_term redo the library's sums with the library cosine, so the
 * library results can be compared sum for sum. The beam-pattern tests feed sample_beam_pattern
 * constant or stepped responses. These pin down its angle grid, its −3 dB and −6 dB windows and
 * its refusal of non-finite values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/directivity.h"
#include "common/directivity_integral.h"
#include "common/sound.h"
#include "common/stepped_loop.h"

namespace {

// The integral term by term with the library cosine, as the formula reads.
double j1_term_by_term(double x) {
    double s = 0;
    // The loop runs over 3141 abscissae from 0 (counted in RectangleRuleJ1). Each adds a rectangle
    // of width 0.001 under the integrand divided by 3.14, the same upper limit the loop stops at
    // instead of π.
    common::stepped_loop(0.0, 3.14, 0.001, [&](double t) { s += 0.001 * ((1 / 3.14) * std::cos(t - x * std::sin(t))); });
    return s;
}

// Doubles the integral at u = (π·D/λ)·sin θ, with θ in degrees, and divides by the same u, giving
// the 2·J1(u)/u ratio that circular_piston_pattern is compared against.
double piston_term_by_term(double d, double lambda, double theta) {
    const double s = j1_term_by_term(((d * 3.14159) / lambda) * std::sin((theta * 3.14159) / 180));
    return 2 * s / (((d * 3.14159) / lambda) * std::sin(theta * (3.14159 / 180)));
}

TEST(DirectivityIndex, WorkedExamples) {
    // The expected values fit a wavelength of 0.153, the figure the domain test passes directly;
    // for instance the line index is 10·log10(2·1/0.153) ≈ 11.163 dB.
    const double lambda = common::wavelength(10);
    EXPECT_NEAR(common::aperture_directivity_index(3.14 * (0.25 * 0.25), lambda), 20.224, 5e-4);
    EXPECT_NEAR(common::line_directivity_index(1, lambda), 11.163, 5e-4);
    // A 0.5 by 0.9 aperture and a 50 by 90 rectangle give the same 23.828 dB because the
    // rectangle's sides are divided by 100 before use.
    EXPECT_NEAR(common::aperture_directivity_index(0.5 * 0.9, lambda), 23.828, 5e-4);
    EXPECT_NEAR(common::rectangle_directivity_index(50, 90, lambda), 23.828, 5e-4);
    // With λ = 1 a unit aperture leaves only the factor 12.56, and a line of length 5 gives
    // 10·log10(10) = 10 dB exactly, so both formulas are pinned without rounding slack.
    EXPECT_DOUBLE_EQ(common::aperture_directivity_index(1, 1), 10 * std::log10(12.56));
    EXPECT_DOUBLE_EQ(common::line_directivity_index(5, 1), 10.0);
}

// 12.56·(W/100)·(H/100) multiplies from the left, which is not always the
// 12.56 times the area to the last bit.
TEST(DirectivityIndex, RectangleMultipliesFromTheLeft) {
    const double lambda = common::wavelength(10);
    // Exact bits pin the order of the products, so regrouping the rectangle formula would fail
    // here even when the dB value agrees to many digits.
    EXPECT_EQ(common::rectangle_directivity_index(30, 70, lambda), 20.518260724998989);
    EXPECT_NE(common::rectangle_directivity_index(30, 70, lambda),
              common::aperture_directivity_index((30.0 / 100) * (70.0 / 100), lambda));
    // A 7 by 13 rectangle at wavelength(3) has an index below 0 dB; small apertures are not
    // clamped.
    EXPECT_EQ(common::rectangle_directivity_index(7, 13, common::wavelength(3)), -3.5710932047360173);
}

// A zero or negative length or area comes back as a non-finite value rather than being clamped;
// the test does not fix which non-finite value.
TEST(DirectivityIndex, OutsideTheDomainIsNotFinite) {
    EXPECT_FALSE(std::isfinite(common::line_directivity_index(-1, 0.153)));
    EXPECT_FALSE(std::isfinite(common::aperture_directivity_index(-0.45, 0.153)));
    EXPECT_FALSE(std::isfinite(common::aperture_directivity_index(0, 0.153)));
    EXPECT_FALSE(std::isfinite(common::rectangle_directivity_index(-50, 90, 0.153)));
}

TEST(RectangleRuleJ1, AgreesWithTheTermByTermSum) {
    int abscissae = 0;
    common::stepped_loop(0.0, 3.14, 0.001, [&](double) { ++abscissae; });
    // Pins the count of abscissae both sums share: 3141 steps of 0.001 starting at 0.
    EXPECT_EQ(abscissae, 3141);
    // Across the vector path, its reach and the library path past it: the
    // same additions in the same order, so only the cosines' last bits differ.
    for (double x : {0.0, 1e-300, 0.5, -0.5, 1.0, 2.0533, 3.8317, 10.266, -7.3, 150.0, 5.2e4, -1.59e6, 1.7e6, 1e140}) {
        SCOPED_TRACE(x);
        // The tolerance is absolute, allowing only the cosine's last bit whatever the size of x.
        EXPECT_NEAR(common::j1_by_rectangles(x), j1_term_by_term(x), 2e-16);
    }
    // A NaN or infinite x makes the integrand NaN, so the sum is NaN rather than a bounded value.
    EXPECT_TRUE(std::isnan(common::j1_by_rectangles(std::numeric_limits<double>::quiet_NaN())));
    EXPECT_TRUE(std::isnan(common::j1_by_rectangles(std::numeric_limits<double>::infinity())));
}

TEST(RectangleRuleJ1, IsCloseToTheBesselFunction) {
    // The rule stops at 3.14 instead of π, so it is close, not equal.
    EXPECT_NEAR(common::j1_by_rectangles(1.8412), 0.5819, 2e-3);
    EXPECT_NEAR(common::j1_by_rectangles(3.8317), 0.0, 2e-3);
}

TEST(BeamPattern, AnglesRunFromATenthToOneHundredDegrees) {
    // A constant response of 1 never enters either window, so both angles stay at 0, the value for
    // no angle found. The 1000 angles are accumulated in steps of 0.1 from 0.1, which leaves the
    // last one a little below 100.
    const auto sampled = common::sample_beam_pattern([](double) { return 1.0; });
    ASSERT_TRUE(sampled);
    ASSERT_EQ(sampled->points.size(), 1000u);
    EXPECT_EQ(sampled->points.front().theta_deg, 0.1);
    EXPECT_NEAR(sampled->points.back().theta_deg, 99.9999999999986, 1e-13);
    EXPECT_EQ(sampled->angle_3db, 0.0);
    EXPECT_EQ(sampled->angle_6db, 0.0);
}

TEST(BeamPattern, WindowsAreOpenAndTheLastAngleInsideWins) {
    struct Case {
        double r;
        bool in_3db, in_6db;
    };
    // 0.69 lies inside the 3 dB window while 0.707 and 0.68 lie outside it, and 0.49 lies inside
    // the 6 dB window while 0.5 and 0.48 do not. A constant inside a window reports the last
    // sampled angle.
    for (const Case& c : {Case{0.707, false, false}, Case{0.68, false, false}, Case{0.69, true, false},
                          Case{0.5, false, false}, Case{0.48, false, false}, Case{0.49, false, true}}) {
        SCOPED_TRACE(c.r);
        const auto sampled = common::sample_beam_pattern([&](double) { return c.r; });
        const double last = sampled->points.back().theta_deg;
        EXPECT_EQ(sampled->angle_3db, c.in_3db ? last : 0.0);
        EXPECT_EQ(sampled->angle_6db, c.in_6db ? last : 0.0);
    }
    // A response that steps down from 0.7 to 0.49 at 20° and to 0.1 at 30° puts the last in-window
    // samples at 19.9° and 29.9°; NEAR allows for the accumulated angle.
    const auto falling = common::sample_beam_pattern([](double theta) { return theta < 20 ? 0.7 : theta < 30 ? 0.49 : 0.1; });
    EXPECT_NEAR(falling->angle_3db, 19.9, 1e-9);
    EXPECT_NEAR(falling->angle_6db, 29.9, 1e-9);
}

TEST(BeamPattern, AValueThatIsNotFiniteGivesNoPattern) {
    // A single NaN past 50° voids the whole pattern, and so does a response that is negative
    // infinity everywhere.
    EXPECT_FALSE(common::sample_beam_pattern([](double theta) { return theta > 50 ? std::nan("") : 0.5; }));
    EXPECT_FALSE(common::sample_beam_pattern([](double) { return -std::numeric_limits<double>::infinity(); }));
}

TEST(CircularPiston, WorkedExampleAngles) {
    const double lambda = common::wavelength(10);
    // For D = 0.5 at F = 10 the −3 dB angle is 9.5° and the −6 dB angle is 12.7°, checked to the
    // bit so that the angle accumulation is pinned as well.
    const auto sampled = common::sample_beam_pattern(common::circular_piston_pattern(0.5, lambda));
    ASSERT_TRUE(sampled);
    EXPECT_EQ(sampled->angle_3db, 9.4999999999999822);
    EXPECT_EQ(sampled->angle_6db, 12.699999999999971);
    // Near the axis the integral gives slightly more than 1.
    EXPECT_NEAR(sampled->points.front().r, 1.057, 5e-4);
}

TEST(CircularPiston, TheSameAnglesAsTheTermByTermIntegral) {
    struct Case {
        double f, d;
    };
    // Apertures 3.14159·D·F/1.53 from far below 1 to about 600.
    for (const Case& c : {Case{10, 0.5}, Case{1, 1}, Case{1, 0.1}, Case{5, 2}, Case{-10, 0.5}, Case{37, 0.33},
                          Case{100, 1.25}, Case{100, 2.5}, Case{100, 3}, Case{1e-3, 1e-4}}) {
        SCOPED_TRACE(testing::Message() << "F " << c.f << " D " << c.d);
        const double lambda = common::wavelength(c.f);
        const auto fast = common::sample_beam_pattern(common::circular_piston_pattern(c.d, lambda));
        const auto plain = common::sample_beam_pattern([&](double theta) { return piston_term_by_term(c.d, lambda, theta); });
        ASSERT_TRUE(fast && plain);
        EXPECT_EQ(fast->angle_3db, plain->angle_3db);
        EXPECT_EQ(fast->angle_6db, plain->angle_6db);
        for (std::size_t i = 0; i < fast->points.size(); ++i) {
            const double r = plain->points[i].r;
            // The bound is 1e-12 relative for |r| above 1 and 1e-12 absolute below, so points near
            // the pattern's nulls are held to a fixed small gap.
            ASSERT_NEAR(fast->points[i].r, r, 1e-12 * std::max(1.0, std::abs(r))) << i;
        }
    }
}

TEST(ContinuousLine, WorkedExampleAngles) {
    const double lambda = common::wavelength(10);
    const auto sampled =
        common::sample_beam_pattern([&](double theta) { return common::continuous_line_pattern(1, lambda, theta); });
    ASSERT_TRUE(sampled);
    // For a line of length 1 at F = 10 the −3 dB angle is 4.0° and the −6 dB angle is 5.4°.
    EXPECT_EQ(sampled->angle_3db, 4.000000000000002);
    EXPECT_EQ(sampled->angle_6db, 5.399999999999997);
    // sin u / u is below 1 for any nonzero u, unlike the piston's rule, so the first sample stays
    // under 1.
    EXPECT_LT(sampled->points.front().r, 1.0);
}

TEST(ContinuousLine, IsSinUOverU) {
    // With L = 2, λ = 0.5 and θ = 30° the argument u = (π·L/λ)·sin θ is close to 2π, near the
    // pattern's second null, and the result must still equal sin u / u bit for bit.
    const double u = std::sin(30 * (3.14159 / 180)) * ((2 * 3.14159) / 0.5);
    EXPECT_EQ(common::continuous_line_pattern(2, 0.5, 30), std::sin(u) / u);
    // An argument that underflows to 0 takes the limit 1.
    EXPECT_EQ(common::continuous_line_pattern(1e-300, 1e300, 0.1), 1.0);
}

}  // namespace
