/*
 * Checks octave_fall and the sea and ship noise levels built from it against worked values, shown
 * through the "###.#" digit pattern, and against the frame positions where the curves end. The
 * fall is computed first and passed to either level function, so the caller chooses the slope.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "common/digit_pattern.h"
#include "common/noise_levels.h"

namespace {

using common::octave_fall;

std::string shown(double level) { return common::digit_pattern_format(level, "###.#", '.'); }

TEST(OctaveFall, IsTheSlopeTimesLog2OfTheFrequency) {
    for (double f : {0.1, 0.5, 1.0, 2.0, 10.0, 99.999, 1e6})
        for (double slope : {5.0, 6.67, 6.667}) EXPECT_NEAR(octave_fall(f, slope), slope * std::log2(f), 1e-9) << f;
    // The fall is exactly 0 at f = 1, so levels at 1 kHz keep their base value.
    EXPECT_EQ(octave_fall(1, 6.67), 0);
}

TEST(OctaveFall, HasNoFiniteValueOutsideItsDomain) {
    for (double f : {0.0, -0.0, -1.0, -DBL_MAX}) EXPECT_FALSE(std::isfinite(octave_fall(f, 5))) << f;
    EXPECT_FALSE(std::isfinite(octave_fall(DBL_MAX, 6.67)));  // the power overflows
    EXPECT_FALSE(std::isfinite(octave_fall(1e-300, 6.67)));   // the power underflows to 0
    // At slope 5 the same extreme frequencies still give finite falls, so whether the result is
    // finite depends on the slope as well as on f.
    EXPECT_TRUE(std::isfinite(octave_fall(DBL_MAX, 5)));
    EXPECT_TRUE(std::isfinite(octave_fall(1e-300, 5)));
}

// One row of a worked table: a frequency, a second input whose meaning each test states, and the
// expected text.
struct Case {
    double f, constant;
    const char* text;
};

TEST(SeaNoiseLevel, WorkedValues) {
    // Frequency, sea-state offset, the level under "###.#".
    for (const Case& c : {Case{10, 6.8, "45.2"}, Case{1, 0, "55."}, Case{2, 0, "50."}, Case{0.5, 15, "75."},
                          Case{1e6, -10.8, "-55.5"}})
        EXPECT_EQ(shown(common::sea_noise_level(octave_fall(c.f, common::kSeaNoiseSlope), c.constant)), c.text) << c.f;
    // The sea values fit 55 − fall + offset: at 10 kHz, 55 − 5·log2 10 + 6.8 ≈ 45.19, shown as
    // 45.2. A whole result such as 55 shows as "55.".
    EXPECT_NEAR(common::sea_noise_level(octave_fall(10, 5), 6.8), 45.19, 0.005);
}

TEST(ShipNoiseLevel, WorkedValuesAtTheCalculatorsSlope) {
    // Frequency, level at 1 kHz, the level under "###.#".
    for (const Case& c : {Case{1, 127.5, "127.5"}, Case{100, 151.4, "107.1"}, Case{2, 145.4, "138.7"},
                          Case{10, 138, "115.8"}})
        EXPECT_EQ(shown(common::ship_noise_level(c.constant, octave_fall(c.f, 6.67))), c.text) << c.f;
    // Ship levels fit the 1 kHz level minus the fall: 138 − 6.67·log2 10 ≈ 115.84.
    EXPECT_NEAR(common::ship_noise_level(138, octave_fall(10, 6.67)), 115.84, 0.005);
}

TEST(NoiseLevels, CurveEndsOnTheirFrames) {
    // Sea noise, 64 twips a dB from y = 6600.
    EXPECT_NEAR(6600 - 64 * common::sea_noise_level(octave_fall(1, 5), 0), 3080, 1e-9);
    EXPECT_NEAR(common::sea_noise_level(octave_fall(0.1, 5), 15), 86.6, 0.05);
    EXPECT_NEAR(6600 - 64 * common::sea_noise_level(octave_fall(0.1, 5), 15), 1057, 0.5);
    // Ship noise at the curves' slope, 32 twips a dB.
    EXPECT_NEAR(common::ship_noise_level(151.4, octave_fall(0.1, 6.667)), 173.55, 0.005);
    EXPECT_NEAR(6600 - 32 * common::ship_noise_level(151.4, octave_fall(0.1, 6.667)), 1046.5, 0.05);
    EXPECT_NEAR(common::ship_noise_level(127.5, octave_fall(99.999, 6.667)), 83.2, 0.05);
    EXPECT_NEAR(6600 - 32 * common::ship_noise_level(127.5, octave_fall(99.999, 6.667)), 3937.4, 0.05);
}

}  // namespace
