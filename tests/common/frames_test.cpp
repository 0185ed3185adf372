/*
 * Checks the dot-grid panels and the logarithmic frequency frame by drawing into a
 * RecordingSurface and counting and locating what it records. A dot grid lays down only foreground
 * dots in rows and columns. The frequency frame records dots, black ones on its vertical lines,
 * and two lines.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <algorithm>
#include <set>

#include "common/frames.h"
#include "tests/common/recording_surface.h"

namespace {

bool has_point(const RecordingSurface& s, float x, float y) {
    return std::any_of(s.points.begin(), s.points.end(), [&](const auto& p) { return p.x == x && p.y == y; });
}

TEST(DotGrid, FullPanelCornersAndCounts) {
    RecordingSurface s;
    common::draw_dot_grid(s, 500, 500, common::kFullPanel);
    // For kFullPanel the counts fit 21 columns of 161 dots, 28 twips apart from y = 500 to 4980,
    // and 21 rows of 154 dots 42 twips apart. The last row dot is at 6926 because 6440 is not a
    // multiple of 42.
    EXPECT_EQ(s.points.size(), 21u * 161u + 21u * 154u);
    for (auto [x, y] : {std::pair{500.f, 500.f}, {6940.f, 500.f}, {500.f, 4980.f}, {6940.f, 4980.f}, {6926.f, 4980.f}})
        EXPECT_TRUE(has_point(s, x, y)) << x << "," << y;
    // No column dot runs one step past the bottom-right corner.
    EXPECT_FALSE(has_point(s, 6940.f - 0.f, 4980.f + 28.f));
    float max_row_x = 0;  // row dots stand every 42 twips from the left edge
    for (const auto& p : s.points)
        if (p.y == 724.f && std::fmod(p.x - 500.f, 42.f) == 0) max_row_x = std::max(max_row_x, p.x);
    EXPECT_EQ(max_row_x, 6926.f);
    EXPECT_TRUE(std::all_of(s.points.begin(), s.points.end(), [](const auto& p) { return p.c == common::palette::foreground; }));
    EXPECT_TRUE(s.lines.empty());
}

TEST(DotGrid, HalfPanelAndOtherSpacings) {
    RecordingSurface s;
    common::draw_dot_grid(s, 0, 0, common::kHalfPanel);
    EXPECT_EQ(s.points.size(), 21u * 161u + 21u * 154u);
    EXPECT_TRUE(has_point(s, 3220, 2240));
    EXPECT_TRUE(has_point(s, 3213, 2240));
    RecordingSurface coarse;
    common::draw_dot_grid(coarse, 0, 0, common::GridPanel{100, 50, 50, 25, 25, 50});
    EXPECT_EQ(coarse.points.size(), 3u * 3u + 3u * 3u);
}

TEST(LogFrequencyFrame, ScaleAndDots) {
    // The values fit x = 400 + 3066.7·(log10 f + 1), so 0.1 maps to 400, 1 to 3466.7 and 100 to
    // 9600.1.
    EXPECT_DOUBLE_EQ(common::log_frequency_x(0.1), 400);
    EXPECT_NEAR(common::log_frequency_x(1), 3466.7, 1e-9);
    EXPECT_NEAR(common::log_frequency_x(100), 9600.1, 1e-9);

    RecordingSurface s;
    common::draw_log_frequency_frame(s);
    EXPECT_EQ(s.points.size(), 8064u);
    std::set<float> vertical_x;
    for (const auto& p : s.points)
        if (p.c == common::palette::black) vertical_x.insert(p.x);
    // 28 vertical lines: 1 to 9 times each of three decades, plus the line at 100.
    EXPECT_EQ(vertical_x.size(), 28u);
    EXPECT_EQ(*vertical_x.rbegin(), 9600.1f);
    // The line for 2 lands at 400 + 3066.7·(1 + log10 2) ≈ 4389.9, compared as a float.
    EXPECT_TRUE(vertical_x.count(static_cast<float>(400 + 3066.7 + 3066.7 * std::log10(2.0))));
    EXPECT_NEAR(400 + 3066.7 + 3066.7 * std::log10(2.0), 4389.9, 0.05);
    ASSERT_EQ(s.lines.size(), 2u);
    EXPECT_EQ(s.lines[0].x1, 400);
    EXPECT_EQ(s.lines[0].y1, 6600);
    EXPECT_EQ(s.lines[0].x2, 9600);
    EXPECT_EQ(s.lines[1].y1, 200);
    EXPECT_EQ(s.lines[1].c, common::palette::black);
}

}  // namespace
