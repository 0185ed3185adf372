#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <utility>

#include "console_fixture.h"
#include "common/correlator_output_scale.h"
#include "demonstrator/engine/sinc_interpolation.h"

namespace {

using demonstrator::sinc_window;

TEST(SincInterpolation, WindowsAndSamplesAroundThePointer) {
    struct Case {
        int pointer, lo, hi, m0, m1;
    };
    constexpr std::array<Case, 5> cases{{
        {0, 0, 5, 0, 6},          // seven samples from the left edge
        {144, 139, 149, 15, 21},  // cells 120 to 168
        {288, 283, 288, 33, 36},  // four samples at the right edge
        {20, 15, 25, 0, 6},
        {284, 279, 288, 32, 36},
    }};
    for (const Case& c : cases) {
        const demonstrator::SincWindow w = sinc_window(c.pointer);
        EXPECT_EQ(w.lo, c.lo) << c.pointer;
        EXPECT_EQ(w.hi, c.hi) << c.pointer;
        EXPECT_EQ(w.m0, c.m0) << c.pointer;
        EXPECT_EQ(w.m1, c.m1) << c.pointer;
    }
}

// The sums at gain 750 of outputs of 750 on the given cells, against the
// values of (n/8.001 − m)·3.14 worked out independently.
std::array<float, 289> sums_of(int pointer, std::initializer_list<int> loud_cells) {
    std::array<float, 289> outputs{}, sums{};
    sums.fill(-7);  // cells outside the window keep what they held
    for (int cell : loud_cells) outputs[static_cast<std::size_t>(cell)] = 750;
    demonstrator::sinc_sums(outputs, 750, sinc_window(pointer), sums);
    return sums;
}

TEST(SincInterpolation, SumsAtTheCentreAndTheEdges) {
    const auto centre = sums_of(144, {144});
    EXPECT_FLOAT_EQ(centre[144], 1.0014093f);
    EXPECT_FLOAT_EQ(centre[139], 0.46799940f);
    EXPECT_FLOAT_EQ(centre[149], 0.47413331f);
    EXPECT_EQ(centre[138], -7);
    EXPECT_EQ(centre[150], -7);

    // Samples 15 to 21 only: cells 112 and 176 lie outside.
    const auto outside = sums_of(144, {112, 176});
    for (int n = 139; n <= 149; ++n) EXPECT_EQ(outside[static_cast<std::size_t>(n)], 0) << n;
    EXPECT_FLOAT_EQ(sums_of(144, {112, 120, 168, 176})[144], 0.0010155236f);

    // At pointer 0 cell 0's own sample adds nothing (x is exactly 0 there).
    const auto left = sums_of(0, {0, 8});
    EXPECT_FLOAT_EQ(left[0], 0.00050721591f);
    EXPECT_FLOAT_EQ(left[4], 1.2738849f);
    EXPECT_EQ(sums_of(0, {0})[0], 0);

    // At pointer 288 samples 33 to 36: cell 256 (sample 32) lies outside.
    const auto right = sums_of(288, {256, 264, 288});
    EXPECT_FLOAT_EQ(right[283], 0.58811730f);
    EXPECT_FLOAT_EQ(right[288], 1.0026850f);
}

using demonstrator_test::sample_script;
using demonstrator_test::ScriptedEngine;

namespace scale = common::correlator_output_scale;

// "In&terp." replaces the cells around the bar by 2.8 − the sum (clamped to
// 0.97 .. 3.1) and the read-out shows " nullo" with the estimate at −25.
TEST(SincInterpolation, TheSwitchReplacesTheCellsAroundTheBar) {
    ScriptedEngine e(sample_script(demonstrator_test::kChannelsAgree));
    e.ticks(1);
    e.engine.datiiniziali();
    e.console.bar = 144;
    e.ticks(40);
    e.console.interpolation = true;
    e.ticks(1);
    EXPECT_EQ(e.console.label1, " nullo");
    EXPECT_EQ(e.engine.snrstimato(), -25);
    int replaced = 0;
    for (int n = 139; n <= 149; ++n) {
        const float sum = e.engine.sommesinc()[static_cast<std::size_t>(n)];
        EXPECT_EQ(e.video(n), scale::clamp_near_cursor(static_cast<float>(2.8 - sum))) << n;
        replaced += e.video(n) != scale::clamp_display_value(scale::display_value(e.output(n), 750));
    }
    EXPECT_GT(replaced, 5);
    EXPECT_EQ(e.video(150), scale::clamp_display_value(scale::display_value(e.output(150), 750)));
}

// Ticked before the first processing tick (gain still 0, every output 0):
// the sums are 0 and the cells show the baseline 2.8, nothing undefined.
TEST(SincInterpolation, TickedBeforeTheFirstProcessingTick) {
    ScriptedEngine e(sample_script(demonstrator_test::kChannelsAgree));
    e.console.interpolation = true;
    e.engine.interpolazione(e.console);
    for (int n = 0; n <= 5; ++n) {
        EXPECT_EQ(e.engine.sommesinc()[static_cast<std::size_t>(n)], 0) << n;
        EXPECT_EQ(e.video(n), 2.8f) << n;
    }
    EXPECT_EQ(e.console.label1, " nullo");
}

}  // namespace
