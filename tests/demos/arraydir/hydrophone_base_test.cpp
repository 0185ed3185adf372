/*
 * Checks the hydrophone-count directivity demo. It covers the exact-text lookup of a divisor from
 * a list item, pattern values at chosen angles, and the sweep of red circles that
 * draw_pattern_sweep records around (6000, 4000) with full radius 3000. Circle distances are read
 * back as pattern values, so end values and nulls are measured from the drawing itself.
 * draw_directivity_plot is checked to clear once and draw the ringed frame and the same sweep.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <vector>

#include "demos/arraydir/hydrophone_base.h"
#include "tests/common/recording_surface.h"

namespace {

using arraydir::hydrophone_base_divisor;
using arraydir::hydrophone_base_pattern;

// The five list texts that have their own divisor; any other text falls back to 10.
const std::vector<std::string> kItems{"2 IDROFONI", "4 IDROFONI", "8 IDROFONI", "16 IDROFONI", "32 IDROFONI"};

TEST(HydrophoneBase, DivisorByExactText) {
    const std::vector<std::pair<std::string, double>> cases{
        {"2 IDROFONI", 200},  {"4 IDROFONI", 50},  {"8 IDROFONI", 25},        {"16 IDROFONI", 10},
        {"32 IDROFONI", 2},   {"n° IDROFONI", 10}, {"", 10},                  {"2 IDROFONI ", 10},
        {" 2 IDROFONI", 10},  {"2 idrofoni", 10},  {std::string(100000, '9'), 10}, {"\xff\xfe\x01", 10},
    };
    // Any text that doesn't match an item byte for byte, even by one space or by letter case, gets
    // 10. The message keeps only 20 characters so the 100000-character case stays readable.
    for (const auto& [text, kk] : cases) EXPECT_EQ(hydrophone_base_divisor(text), kk) << text.substr(0, 20);
}

// Distances of the sweep's circles from the centre, as fractions of 3000.
std::vector<double> pattern_of(const RecordingSurface& s) {
    std::vector<double> d;
    // Dividing by the full radius 3000 turns each circle's distance from the centre back into the
    // pattern value D, e.g. a circle 2901 from the centre reads 0.967.
    for (const auto& c : s.circles) d.push_back(std::hypot(c.x - 6000.0, c.y - 4000.0) / 3000);
    return d;
}

TEST(HydrophoneBase, SweepOfRedCirclesOverTheUpperHalf) {
    for (const std::string& item : kItems) {
        SCOPED_TRACE(item);
        RecordingSurface s;
        arraydir::draw_pattern_sweep(s, hydrophone_base_divisor(item));
        // Samples run from t = 90 to t = 270 in steps of 0.01 with both ends included: 18000 steps
        // plus one.
        ASSERT_EQ(s.circles.size(), 18001u);
        EXPECT_TRUE(s.points.empty() && s.lines.empty() && s.clears == 0);
        for (const auto& c : s.circles) {
            ASSERT_EQ(c.r, 20);
            ASSERT_EQ(c.c, common::palette::red);
            ASSERT_LE(c.y, 4001);  // single precision puts the end circles a hair below the axis
        }
        // The main lobe: the sample at t = 180, straight up at full radius.
        EXPECT_NEAR(s.circles[9000].x, 6000, 1);
        // Index 9000 is t = 90 + 9000 × 0.01 = 180, and y = 4000 − 3000 = 1000 means D is 1 there.
        EXPECT_NEAR(s.circles[9000].y, 1000, 1);
        // t = 90 on the left half of the horizontal axis, t = 270 on the right.
        EXPECT_LT(s.circles.front().x, 6000);
        EXPECT_GT(s.circles.back().x, 6000);
        EXPECT_NEAR(s.circles.front().y, 4000, 0.001);
        EXPECT_NEAR(s.circles.back().y, 4000, 0.001);
    }
}

TEST(HydrophoneBase, PatternValuesAtTheEnds) {
    EXPECT_NEAR(hydrophone_base_pattern(90, 200), 0.967, 0.0005);
    EXPECT_NEAR(hydrophone_base_pattern(270, 200), 0.967, 0.0005);
    EXPECT_NEAR(hydrophone_base_pattern(90, 50), 0.541, 0.0005);
    EXPECT_NEAR(hydrophone_base_pattern(270, 50), 0.541, 0.0005);
    RecordingSurface s;
    arraydir::draw_pattern_sweep(s, 200);
    // D = 0.967 at both ends puts the end circles 0.967 × 3000 ≈ 2900 from the centre along the
    // axis.
    EXPECT_NEAR(6000 - s.circles.front().x, 2900, 1);
    EXPECT_NEAR(s.circles.back().x - 6000, 2900, 1);
}

// Nulls of the pattern: local minima of D along the sweep, as off-axis
// angles θ = t − 180.
std::vector<double> nulls(double kk) {
    RecordingSurface s;
    arraydir::draw_pattern_sweep(s, kk);
    const std::vector<double> d = pattern_of(s);
    std::vector<double> thetas;
    for (std::size_t i = 1; i + 1 < d.size(); ++i)
        if (d[i] < d[i - 1] && d[i] <= d[i + 1] && d[i] < 0.01) thetas.push_back(i * 0.01 - 90);
    return thetas;
}

TEST(HydrophoneBase, NullsWhereTheArgumentReachesMultiplesOfPi) {
    const std::vector<double> eight = nulls(25);
    ASSERT_EQ(eight.size(), 2u);
    EXPECT_NEAR(eight[0], -78.5, 0.05);
    EXPECT_NEAR(eight[1], 78.5, 0.05);
    const std::vector<double> sixteen = nulls(10);
    ASSERT_EQ(sixteen.size(), 4u);
    EXPECT_NEAR(sixteen[1], -31.4, 0.05);
    EXPECT_NEAR(sixteen[2], 31.4, 0.05);
    const std::vector<double> thirty_two = nulls(2);
    ASSERT_EQ(thirty_two.size(), 28u);  // fourteen on each side, 2π ≈ 6.28° apart
    // No null sits on the axis, where the main lobe is, so the gap between the innermost pair
    // spans two spacings.
    EXPECT_NEAR(thirty_two[14] - thirty_two[13], 2 * 6.283, 0.05);
    EXPECT_NEAR(thirty_two[15] - thirty_two[14], 6.283, 0.05);
    // With divisor 50 or 200 the sweep has no local minimum below 0.01.
    EXPECT_TRUE(nulls(50).empty());
    EXPECT_TRUE(nulls(200).empty());
}

TEST(HydrophoneBase, CalcoloClearsThenDrawsTheRingedFrameAndTheSweep) {
    RecordingSurface s;
    // This text matches no item, so it gets divisor 10 and must draw the same sweep as "16
    // IDROFONI"; every 997th circle is compared.
    arraydir::draw_directivity_plot(s, "n° IDROFONI");
    EXPECT_EQ(s.clears, 1);
    EXPECT_EQ(s.points.size(), 660014u);
    EXPECT_EQ(s.lines.size(), 39u);
    ASSERT_EQ(s.circles.size(), 18001u);
    RecordingSurface sixteen;
    arraydir::draw_directivity_plot(sixteen, "16 IDROFONI");
    for (std::size_t i = 0; i < s.circles.size(); i += 997) {
        EXPECT_EQ(s.circles[i].x, sixteen.circles[i].x);
        EXPECT_EQ(s.circles[i].y, sixteen.circles[i].y);
    }
}

}  // namespace
