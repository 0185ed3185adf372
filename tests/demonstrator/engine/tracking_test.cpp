#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <utility>
#include <vector>

#include "console_fixture.h"
#include "demonstrator/engine/tracking.h"

namespace {

// A display at 3.1 (weight 1.9) but for the given cells.
std::array<float, 289> display_with(std::initializer_list<std::pair<int, float>> cells) {
    std::array<float, 289> video;
    video.fill(3.1f);
    for (const auto& [cell, value] : cells) video[static_cast<std::size_t>(cell)] = value;
    return video;
}

// The cell the bar ends on: the last survivor.
int tracked(const std::array<float, 289>& video, int p, bool damping) {
    const std::vector<int> survivors = demonstrator::surviving_cells(video, p, damping);
    return survivors.empty() ? -1 : survivors.back();
}

TEST(Tracking, EqualWeightsWithAndWithoutDamping) {
    constexpr int p = 100;
    const auto video = display_with({{p, 2.0f}, {p + 1, 2.0f}});  // weights 3 and 3
    EXPECT_EQ(demonstrator::surviving_cells(video, p, false), (std::vector<int>{p, p + 1}));
    EXPECT_EQ(tracked(video, p, false), p + 1);
    EXPECT_EQ(demonstrator::surviving_cells(video, p, true), (std::vector<int>{p}));
}

TEST(Tracking, DampingKeepsTheEarlierCellWithinOnePercent) {
    constexpr int p = 100;
    const auto close = display_with({{p - 2, 2.0f}, {p, 1.98f}});  // weights 3.00 and 3.02
    EXPECT_EQ(tracked(close, p, true), p - 2);
    EXPECT_EQ(tracked(close, p, false), p);
    const auto apart = display_with({{p - 2, 2.0f}, {p, 1.96f}});  // 3.00 and 3.04
    EXPECT_EQ(tracked(apart, p, true), p);
}

TEST(Tracking, TheWindowIsFiveCellsEachSideWithinTheDisplay) {
    EXPECT_EQ(tracked(display_with({{106, 0.97f}, {104, 1.5f}}), 100, false), 104);
    EXPECT_EQ(tracked(display_with({{0, 1.0f}}), 3, false), 0);
    EXPECT_EQ(tracked(display_with({{288, 1.0f}}), 285, false), 288);
    // A flat window: every cell survives, the last one wins.
    EXPECT_EQ(demonstrator::surviving_cells(display_with({}), 286, false), (std::vector<int>{281, 282, 283, 284, 285, 286, 287, 288}));
}

using demonstrator_test::ScriptedEngine;

// The scenario's known picture with the bar on `cell`, tracking on or off.
struct TrackedScenario : ScriptedEngine {
    TrackedScenario(int cell, bool tracking)
        : ScriptedEngine(demonstrator_test::sample_script(demonstrator_test::kChannelsAgree)) {
        console.scenario = true;
        console.tracking = tracking;
        point(cell);
    }
};

// After the first tick the moving target's centre lies at cell 20.2.
TEST(Tracking, TheBarMovesOnlyWhenAnotherCellIsStrongest) {
    TrackedScenario on_target(20, true);
    on_target.ticks(1);
    EXPECT_TRUE(on_target.console.bar_changes.empty());

    TrackedScenario beside(24, true);
    beside.ticks(1);
    EXPECT_EQ(beside.console.bar_changes, (std::vector<int>{20}));

    TrackedScenario off(24, false);
    off.ticks(1);
    EXPECT_TRUE(off.console.bar_changes.empty());
}

// Tracking keeps the cursor on the sweeping target, one step behind at most.
TEST(Tracking, FollowsTheSweepingTarget) {
    TrackedScenario e(20, true);
    for (int t = 0; t < 900; ++t) {
        e.ticks(1);
        ASSERT_NEAR(e.console.bar, 2 * e.engine.scenario().posizione(), 1.0) << t;
    }
}

}  // namespace
