/*
 * Checks the correlator output scale: clamping a display value to its band in single precision,
 * turning an output into a display value and a reading unit into a reading, and capping the
 * reading.
 */
#include <gtest/gtest.h>

#include <array>

#include "common/correlator_output_scale.h"

namespace {

namespace scale = common::correlator_output_scale;

TEST(CorrelatorOutputScale, DisplayValuesAreClampedInSinglePrecision) {
    struct Case {
        float computed, shown;
    };
    // Values above 3.16 fall back to 3.1 and values below 0.97 rise to 0.97. Values from 0.97 to
    // 3.16 stay as they are.
    constexpr std::array<Case, 8> cases{{
        {3.15f, 3.15f},  // between 3.1 and 3.16 it stays
        {3.17f, 3.1f},
        {3.16f, 3.16f},
        {0.5f, 0.97f},
        {0.97f, 0.97f},
        {4.8f, 3.1f},
        {2.83f, 2.83f},
        {-1e30f, 0.97f},
    }};
    for (const Case& c : cases) EXPECT_EQ(scale::clamp_display_value(c.computed), c.shown) << c.computed;
    EXPECT_EQ(scale::clamp_near_cursor(3.15f), 3.1f);
    EXPECT_EQ(scale::clamp_near_cursor(0.5f), 0.97f);
    EXPECT_EQ(scale::clamp_near_cursor(1.5f), 1.5f);
}

TEST(CorrelatorOutputScale, DisplayValueAndReadingOfAnOutput) {
    // This fits 3.1 − output/750, so an output of −37.5 gives 3.1 + 0.05 = 3.15.
    EXPECT_EQ(scale::display_value(200, 750), static_cast<float>(3.1 - 200.0 / 750));
    EXPECT_EQ(scale::display_value(-37.5f, 750), 3.15f);
    EXPECT_EQ(scale::reading_unit(0.1f), 1048.0f);
    EXPECT_EQ(scale::reading_unit(1.6f), 16768.0f);
    // Steady noise at RC 0.1 (integrator 1400 = output 200 + bias 1200) reads
    // just above 0; full correlation (2800) about 1.3368.
    EXPECT_NEAR(scale::normalised_reading(200, 1200, 1048), 0.00088, 1e-5);
    EXPECT_NEAR(scale::normalised_reading(1600, 1200, 1048), 1.33676, 1e-5);
    // A reading is floored at 0 and capped at 1.34.
    EXPECT_EQ(scale::clamped_reading(-0.2), 0);
    EXPECT_EQ(scale::clamped_reading(1.3368), 1.3368);
    EXPECT_EQ(scale::clamped_reading(1.34), 1.34);
    EXPECT_EQ(scale::clamped_reading(1.5), 1.34);
}

}  // namespace
