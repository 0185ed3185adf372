#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "common/snr_from_clipped_correlation.h"

namespace {

TEST(SnrFromClippedCorrelation, WorkedValues) {
    struct Case {
        double r, snr_db;
    };
    constexpr std::array<Case, 8> cases{{
        {0.1, -8.76},
        {0.5, 0.95},
        {1.0, 10.79},
        {1.3, 30.55},
        {1.34, 48.89},      // past the sine's peak
        {0.00088, -29.85},  // steady noise
        {1.2413, 22.08},    // a +20 dB target
        {1.3368, 60.595},   // full correlation
    }};
    for (const Case& c : cases) EXPECT_NEAR(common::snr_from_clipped_correlation(c.r), c.snr_db, 0.005) << c.r;
}

// sin θ = 0 (r = 0.000000001) and sin θ = 1 (r near 1.33568) give a finite
// value, that of the neighbouring coefficient.
TEST(SnrFromClippedCorrelation, TheTwoSingularPointsGiveFiniteValues) {
    const double at_zero = common::snr_from_clipped_correlation(0.000000001);
    EXPECT_TRUE(std::isfinite(at_zero));
    EXPECT_NEAR(at_zero, -3076.5, 0.1);

    // Scan across the peak finely enough to land where the sine rounds to 1.
    const double peak = 2.67 / 3.14 * (3.141592653589793 / 2) + 0.000000001;
    int at_one = 0;
    for (int i = -2000; i <= 2000; ++i) {
        const double r = peak + i * 1e-11;
        const double snr = common::snr_from_clipped_correlation(r);
        ASSERT_TRUE(std::isfinite(snr)) << r;
        if (std::sin((r - 0.000000001) * 3.14 / 2.67) == 1) {
            ++at_one;
            EXPECT_NEAR(snr, 156.54, 0.01) << r;
        }
    }
    EXPECT_GT(at_one, 0);
    EXPECT_TRUE(std::isfinite(common::snr_from_clipped_correlation(0)));
}

}  // namespace
