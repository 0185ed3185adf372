/*
 * Checks draw_polar_grid and draw_polar_circle through recorded surfaces. Each grid draws 37 black
 * spokes and then a red vertical and horizontal axis. The rings decoration adds ten rings of dots
 * between the spokes and the axes, and the outline decoration adds one foreground circle.
 * OrderedSurface's counts, taken at each line, show that layering.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <array>
#include <map>

#include "common/polar_grid.h"
#include "ordered_surface.h"
#include "recording_surface.h"

namespace {

using common::PolarDecoration;
namespace palette = common::palette;

// The spokes run from (6000, 4000) out 3000 twips every 10° from straight up, turning clockwise,
// with 0° and 360° both drawn, hence 37; the two axes follow as the last two lines.
void expect_spokes_then_axes(const RecordingSurface& s) {
    ASSERT_EQ(s.lines.size(), 39u);
    for (int i = 0; i < 37; ++i) {
        const auto& spoke = s.lines[i];
        EXPECT_EQ(spoke.c, palette::black);
        EXPECT_EQ(spoke.x1, 6000);
        EXPECT_EQ(spoke.y1, 4000);
        const double bearing = i * 10 * 3.141592653589793 / 180;
        EXPECT_NEAR(spoke.x2, 6000 + 3000 * std::sin(bearing), 0.01) << i;
        EXPECT_NEAR(spoke.y2, 4000 - 3000 * std::cos(bearing), 0.01) << i;
    }
    const RecordingSurface::Segment vertical{6000, 7000, 6000, 1000, palette::red}, horizontal{3000, 4000, 9000, 4000, palette::red};
    for (const auto& [line, axis] : {std::pair{s.lines[37], vertical}, {s.lines[38], horizontal}}) {
        EXPECT_EQ(line.x1, axis.x1);
        EXPECT_EQ(line.y1, axis.y1);
        EXPECT_EQ(line.x2, axis.x2);
        EXPECT_EQ(line.y2, axis.y2);
        EXPECT_EQ(line.c, axis.c);
    }
}

// The x of each ring advances by an accumulated 0.1 twip, which on rings 2,
// 3 and 4 falls just past +r one step early.
TEST(PolarGrid, RingsAreTracedByAnAccumulatedStep) {
    OrderedSurface s;
    common::draw_polar_grid(s, PolarDecoration::rings);
    expect_spokes_then_axes(s);
    EXPECT_TRUE(s.circles.empty());
    EXPECT_EQ(s.clears, 0);
    // The 660014 points are twice the summed samples, 330007, one upper and one lower point for
    // each x.
    EXPECT_EQ(s.points.size(), 660014u);
    // No ring point comes before the last spoke, and every ring point comes before the first axis.
    EXPECT_EQ(s.points_before_line[36], 0u);
    EXPECT_EQ(s.points_before_line[37], s.points.size());

    std::map<int, int> points_per_ring;
    for (const auto& p : s.points) {
        ASSERT_EQ(p.c, palette::black);
        const double r = std::hypot(p.x - 6000.0, p.y - 4000.0);
        const int ring = static_cast<int>(std::lround(r / 300));
        // Ring n lies at radius 300·n.
        EXPECT_NEAR(r, 300.0 * ring, 0.05);
        ++points_per_ring[ring];
    }
    // Rings 1 and 5 to 10 get 6000·n + 1 samples across their 600·n-twip diameter at 0.1 twips,
    // while rings 2 to 4 lose the last one.
    const std::array<int, 10> samples{6001, 12000, 18000, 24000, 30001, 36001, 42001, 48001, 54001, 60001};
    for (int n = 1; n <= 10; ++n) EXPECT_EQ(points_per_ring[n], 2 * samples[n - 1]) << "ring " << n;

    // Lower and upper halves together, from the left end.
    EXPECT_EQ(s.points[0].x, 5700);
    EXPECT_EQ(s.points[0].y, 4000);
    EXPECT_EQ(s.points[1].y, 4000);
    // From the second x on, the first point of each pair has y above 4000 and the next is its
    // mirror about y = 4000.
    EXPECT_FLOAT_EQ(s.points[2].x, 5700.1f);
    EXPECT_GT(s.points[2].y, 4000);
    EXPECT_EQ(s.points[3].y, 8000 - s.points[2].y);
}

TEST(PolarGrid, OutlineIsOneCircleInTheForegroundColour) {
    RecordingSurface s;
    common::draw_polar_grid(s, PolarDecoration::outline);
    expect_spokes_then_axes(s);
    EXPECT_TRUE(s.points.empty());
    ASSERT_EQ(s.circles.size(), 1u);
    EXPECT_EQ(s.circles[0].x, 6000);
    EXPECT_EQ(s.circles[0].y, 4000);
    EXPECT_EQ(s.circles[0].r, 3000);
    EXPECT_EQ(s.circles[0].c, palette::foreground);
}

TEST(PolarGrid, PolarCircleLiesAtItsAngleAndDistance) {
    RecordingSurface s;
    // draw_polar_circle measures its angle from the +x direction, with y falling as the angle
    // rises to 90°, unlike the spokes' bearing. It scales its distance by the 3000-twip radius, so
    // angle 0 at 1 lands at (9000, 4000) and 90° at 0.5 at (6000, 2500).
    common::draw_polar_circle(s, 0, 1, 20, palette::red);
    common::draw_polar_circle(s, 90 * common::kDegreesToRadians, 0.5, 6, palette::blue);
    ASSERT_EQ(s.circles.size(), 2u);
    EXPECT_EQ(s.circles[0].x, 9000);
    EXPECT_EQ(s.circles[0].y, 4000);
    EXPECT_EQ(s.circles[0].r, 20);
    EXPECT_NEAR(s.circles[1].x, 6000, 0.01);
    EXPECT_EQ(s.circles[1].y, 2500);
    EXPECT_EQ(s.circles[1].c, palette::blue);
}

}  // namespace
