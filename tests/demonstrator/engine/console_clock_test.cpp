/*
 * Checks the accumulation clock, whose label counts whole minutes of one-second ticks. It also
 * checks the pointing quantum, which tells whether a new pointing falls in a different group of
 * four cells from the previous one.
 */
#include <gtest/gtest.h>

#include <array>

#include "demonstrator/engine/accumulation_clock.h"
#include "demonstrator/engine/pointing_quantum.h"

namespace {

TEST(AccumulationClock, MinutesFromTheSixtiethTick) {
    demonstrator::AccumulationClock clock;
    EXPECT_TRUE(clock.before_first_tick());
    EXPECT_EQ(clock.label_text(), "   0'");
    struct Case {
        int tick;
        const char* text;
        bool first_minute;
    };
    constexpr std::array<Case, 7> cases{{
        {1, "   0'", false}, {59, "   0'", false}, {60, "   1'", true}, {119, "   1'", true},
        {120, "   2'", false}, {180, "   3'", false}, {600, "   10'", false},
    }};
    // Ticks accumulate across cases, so each case continues from the count the previous case
    // reached.
    int ticks = 0;
    for (const Case& c : cases) {
        while (ticks < c.tick) {
            clock.tick();
            ++ticks;
        }
        EXPECT_FALSE(clock.before_first_tick());
        EXPECT_EQ(clock.label_text(), c.text) << c.tick;
        // The first-minute flag holds only for ticks 60 to 119, while the label reads 1'.
        EXPECT_EQ(clock.at_first_minute(), c.first_minute) << c.tick;
    }
}

TEST(PointingQuantum, TheMarkGoesGreyOnlyInAnotherGroupOfFourCells) {
    demonstrator::PointingQuantum first_small;
    EXPECT_FALSE(first_small.change(3));  // compared with 0
    demonstrator::PointingQuantum q;
    EXPECT_TRUE(q.change(144));
    // Cells 144 to 147 share a group (147 / 4 = 36, as 144 / 4 does), so only 148 opens the next
    // and 139 lies in an earlier one.
    EXPECT_FALSE(q.change(147));
    EXPECT_TRUE(q.change(148));
    EXPECT_TRUE(q.change(139));
    // Each setting compares with the one before it.
    EXPECT_TRUE(q.change(145));
    EXPECT_FALSE(q.change(146));
}

}  // namespace
