/*
 * Checks the beam demo's drawing-free logic and its recorded drawings: the line-array pattern and
 * its 18000-sample sweep, the pointing direction kept as a running count, one pointed beam, and
 * the fan of 36 beams. Drawings are recorded on surfaces centred at (6000, 4000). A beam's main
 * lobe is taken as its circle farthest from the centre, and bearing_of turns that circle into an
 * angle clockwise from straight up. expect_axes_last checks that the red axis lines are drawn
 * again after every circle.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <algorithm>
#include <set>
#include <vector>

#include "demos/beamdemo/fan.h"
#include "demos/beamdemo/line_array.h"
#include "demos/beamdemo/pointing.h"
#include "tests/common/ordered_surface.h"
#include "tests/common/recording_surface.h"

namespace {

using beamdemo::beam_samples;
using beamdemo::line_array_pattern;
namespace palette = common::palette;

// Bearing of a drawn point in degrees clockwise from straight up, 0 to 360.
double bearing_of(float x, float y) {
    // Screen y grows downwards, so atan2 of (dx, −dy) gives 0 straight up and 90 to the right:
    // (9000, 4000) gives atan2(3000, 0) = 90°.
    const double b = std::atan2(x - 6000.0, 4000.0 - y) * 180 / 3.141592653589793;
    return b < 0 ? b + 360 : b;
}

TEST(LineArray, SamplesOfTheSweep) {
    const auto s = beam_samples();
    // t runs from −90 in steps of 0.01 and stops at 89.99, so +90 itself is not sampled; index
    // 9000 is t = 0.
    ASSERT_EQ(s.size(), 18000u);
    EXPECT_EQ(s.front().t, -90);
    EXPECT_NEAR(s.back().t, 89.99, 1e-9);
    for (const auto& sample : s) ASSERT_EQ(sample.d, line_array_pattern(sample.t));
}

TEST(LineArray, BeamShape) {
    const auto s = beam_samples();
    std::vector<double> nulls, peaks;
    for (std::size_t i = 1; i + 1 < s.size(); ++i) {
        if (s[i].d < s[i - 1].d && s[i].d <= s[i + 1].d && s[i].d < 0.01) nulls.push_back(s[i].t);
        // Peaks within 1° of the axis are left out so the main lobe's neighbourhood isn't counted
        // as a sidelobe.
        if (s[i].d > s[i - 1].d && s[i].d >= s[i + 1].d && std::fabs(s[i].t) > 1) peaks.push_back(s[i].t);
    }
    // Nine nulls on each side, the first at ±5.75°.
    ASSERT_EQ(nulls.size(), 18u);
    EXPECT_NEAR(nulls[8], -5.75, 0.01);
    EXPECT_NEAR(nulls[9], 5.75, 0.01);
    // First sidelobes of about 0.22 at ±8.2°.
    ASSERT_GE(peaks.size(), 2u);
    // Samples ascend in t, so peaks is sorted and upper_bound finds the first peak right of the
    // axis.
    const double right_sidelobe = *std::upper_bound(peaks.begin(), peaks.end(), 0.0);
    EXPECT_NEAR(right_sidelobe, 8.24, 0.01);
    EXPECT_NEAR(line_array_pattern(right_sidelobe), 0.22, 0.005);
    EXPECT_NEAR(line_array_pattern(-8.24), 0.22, 0.005);
    // Half power about ±2.5° off the axis.
    EXPECT_GT(line_array_pattern(2.5), std::sqrt(0.5));
    EXPECT_LT(line_array_pattern(2.6), std::sqrt(0.5));
    EXPECT_GT(line_array_pattern(-2.5), std::sqrt(0.5));
    EXPECT_LT(line_array_pattern(-2.6), std::sqrt(0.5));
    // Almost nothing at ±90°.
    EXPECT_NEAR(s.front().d, 0.0008, 0.0001);
    EXPECT_NEAR(line_array_pattern(90), 0.0008, 0.0001);
}

// The 0.000001 added to both arguments is not scaled by N: on the axis the
// ratio falls to 1/N, and just off it the value passes 1.
TEST(LineArray, TheOffsetTermsAtTheAxis) {
    EXPECT_DOUBLE_EQ(line_array_pattern(0), 0.05);
    // Values just off the axis lie on either side of 1, so the drop at 0 is a one-sample dip
    // inside the main lobe.
    EXPECT_NEAR(line_array_pattern(-0.01), 1.0035, 0.0001);
    EXPECT_NEAR(line_array_pattern(0.01), 0.9965, 0.0001);
    const auto s = beam_samples();
    EXPECT_NEAR(s[9000].t, 0, 1e-9);
    EXPECT_NEAR(s[9000].d, 0.05, 0.001);
}

TEST(Pointing, DirectionAccumulatesWithoutWrapping) {
    struct Case {
        std::vector<bool> presses;  // true: one-degree steps ticked
        std::string shown;
    };
    const std::vector<bool> ten_unticked(10, false);
    std::vector<bool> then_ticked = ten_unticked;
    // Ten unticked presses reach 100, then one ticked press adds 1, giving 101.
    then_ticked.push_back(true);
    // An unticked press adds 10 and a ticked one adds 1; the sum is shown as it stands, so 36
    // presses show 360, not 0.
    const std::vector<Case> cases{
        {{false}, "10"},
        {{true}, "1"},
        {{true, true, true}, "3"},
        {then_ticked, "101"},
        {std::vector<bool>(36, false), "360"},
        {std::vector<bool>(37, false), "370"},
        {std::vector<bool>(3300, false), "33000"},
    };
    for (const auto& c : cases) {
        std::int64_t direzione = 0;
        for (bool ticked : c.presses) direzione = beamdemo::next_direction(direzione, ticked);
        EXPECT_EQ(beamdemo::direction_text(direzione), c.shown);
    }
    // 4,000,000,000 is beyond the 32-bit int range, so the direction must carry 64-bit values
    // without overflow.
    EXPECT_EQ(beamdemo::direction_text(beamdemo::next_direction(4'000'000'000, false)), "4000000010");
}

void expect_axes_last(const OrderedSurface& s) {
    ASSERT_EQ(s.lines.size(), 41u);
    EXPECT_EQ(s.circles_before_line[39], s.circles.size());
    for (std::size_t i : {37u, 38u, 39u, 40u}) EXPECT_EQ(s.lines[i].c, palette::red);
    EXPECT_EQ(s.lines[39].y2, s.lines[37].y2);
    EXPECT_EQ(s.lines[40].x2, s.lines[38].x2);
}

TEST(Pointing, PuntamentoDrawsOneBlueBeamOverTheOutlinedFrame) {
    // The drawing folds the direction into one turn while the text keeps it whole: 370 points at
    // 10° and 360 at 0°.
    for (const auto& [direzione, lobe] : {std::pair{10, 10.0}, {360, 0.0}, {370, 10.0}, {101, 101.0}}) {
        SCOPED_TRACE(direzione);
        OrderedSurface s;
        beamdemo::draw_pointed_beam(s, direzione);
        EXPECT_EQ(s.clears, 1);
        EXPECT_TRUE(s.points.empty());
        expect_axes_last(s);
        ASSERT_EQ(s.circles.size(), 1u + 18000u);
        EXPECT_EQ(s.circles[0].r, 3000);
        EXPECT_EQ(s.circles[0].c, palette::foreground);
        std::size_t farthest = 1;
        for (std::size_t i = 1; i < s.circles.size(); ++i) {
            const auto& c = s.circles[i];
            ASSERT_EQ(c.r, 6);
            ASSERT_EQ(c.c, palette::blue);
            // Only the front half: within 90° of the beam's bearing.
            const double off = std::remainder(bearing_of(c.x, c.y) - direzione, 360.0);
            ASSERT_LE(std::fabs(off), 90.001) << i;
            if (std::hypot(c.x - 6000.0, c.y - 4000.0) > std::hypot(s.circles[farthest].x - 6000.0, s.circles[farthest].y - 4000.0))
                farthest = i;
        }
        EXPECT_NEAR(std::remainder(bearing_of(s.circles[farthest].x, s.circles[farthest].y) - lobe, 360.0), 0, 0.05);
        // Each sample clockwise from the beam's left end.
        EXPECT_NEAR(std::remainder(bearing_of(s.circles[1].x, s.circles[1].y) - (direzione - 90), 360.0), 0, 0.01);
    }
}

TEST(Fan, AvvioGrowsThirtySixBeamsTogether) {
    OrderedSurface s;
    beamdemo::draw_fan(s);
    EXPECT_EQ(s.clears, 0);
    EXPECT_EQ(s.points.size(), 660014u);
    expect_axes_last(s);
    // The circles interleave sample by sample, so circle i belongs to beam i mod 36.
    ASSERT_EQ(s.circles.size(), 18000u * 36u);
    // Sample by sample, one circle per beam; the main lobes at 5°, 15°, … 355°.
    std::set<long> lobes;
    for (int beam = 0; beam < beamdemo::kFanBeams; ++beam) {
        std::size_t farthest = beam;
        for (std::size_t i = beam; i < s.circles.size(); i += 36) {
            ASSERT_EQ(s.circles[i].r, 6);
            ASSERT_EQ(s.circles[i].c, palette::foreground);
            if (std::hypot(s.circles[i].x - 6000.0, s.circles[i].y - 4000.0) >
                std::hypot(s.circles[farthest].x - 6000.0, s.circles[farthest].y - 4000.0))
                farthest = i;
        }
        const double lobe = bearing_of(s.circles[farthest].x, s.circles[farthest].y);
        // Beam b's lobe lies at 35 + 10b degrees modulo 360: beam 0 at 35°, beam 32 at 355°, beam
        // 33 at 365 → 5°.
        EXPECT_NEAR(std::remainder(lobe - (35 + 10 * beam), 360.0), 0, 0.05) << beam;
        // Rounding to whole degrees lets the set confirm that all 36 lobes are distinct.
        lobes.insert(std::lround(lobe));
    }
    ASSERT_EQ(lobes.size(), 36u);
    EXPECT_EQ(*lobes.begin(), 5);
    EXPECT_EQ(*lobes.rbegin(), 355);
}

TEST(Fan, DrawnInPiecesItIsTheSameFan) {
    RecordingSurface whole, pieces;
    beamdemo::draw_fan_samples(whole, 0, 18000);
    beamdemo::draw_fan_samples(pieces, 0, 1);
    beamdemo::draw_fan_samples(pieces, 1, 7000);
    // A range ending past 18000 draws nothing beyond the sweep, and ranges that share a bound draw
    // each sample once, as the equal counts show.
    beamdemo::draw_fan_samples(pieces, 7000, 100000);
    ASSERT_EQ(pieces.circles.size(), whole.circles.size());
    for (std::size_t i = 0; i < whole.circles.size(); ++i) {
        ASSERT_EQ(pieces.circles[i].x, whole.circles[i].x);
        ASSERT_EQ(pieces.circles[i].y, whole.circles[i].y);
    }
}

}  // namespace
