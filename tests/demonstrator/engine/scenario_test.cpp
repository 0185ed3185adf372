#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "common/correlator_output_scale.h"
#include "console_fixture.h"
#include "demonstrator/engine/scenario.h"

namespace {

using demonstrator::Scenario;

// The position after each of `ticks` ticks.
std::vector<double> sweep(int ticks) {
    Scenario s;
    std::vector<double> trace;
    for (int t = 0; t < ticks; ++t) {
        s.advance(false);
        trace.push_back(s.posizione());
    }
    return trace;
}

TEST(Scenario, TheSweepIsATriangleWithoutAJumpWhenItsCounterWraps) {
    const std::vector<double> trace = sweep(4400);
    EXPECT_NEAR(trace[0], 10.1, 1e-9);
    EXPECT_NEAR(trace[398], 49.9, 1e-9);   // tick 399
    EXPECT_NEAR(trace[399], 49.8, 1e-9);   // tick 400 turns back
    EXPECT_NEAR(trace[798], 9.9, 1e-9);    // tick 799
    EXPECT_NEAR(trace[799], 10.0, 1e-9);   // tick 800 turns up again
    for (std::size_t t = 1; t < trace.size(); ++t) ASSERT_NEAR(std::fabs(trace[t] - trace[t - 1]), 0.1, 1e-9) << t;
    EXPECT_NEAR(trace[3998], 9.9, 1e-9);   // tick 3999, the last of a falling run
    EXPECT_NEAR(trace[3999], 10.0, 1e-9);  // tick 4000: the counter returns to 0
    EXPECT_NEAR(trace[4398], 49.9, 1e-9);  // 400 rising ticks, as in every period
}

TEST(Scenario, TheFadingCounterStartsAfreshEachTimeThePictureIsShown) {
    Scenario from_start;
    from_start.advance(true);
    EXPECT_DOUBLE_EQ(from_start.sbiadimento(), 0.05);
    from_start.advance(true);
    EXPECT_DOUBLE_EQ(from_start.sbiadimento(), 0.1);

    Scenario later;
    later.advance(false);
    later.advance(false);
    EXPECT_DOUBLE_EQ(later.sbiadimento(), 0.05);
    later.advance(true);
    EXPECT_DOUBLE_EQ(later.sbiadimento(), 0.1);
    EXPECT_DOUBLE_EQ(later.contatore(), 3);
}

using demonstrator_test::ScriptedEngine;

// An engine at gain 750 and bias 1200 (the RC 0.1 set) whose scenario is
// shown from tick `on_from` on, pointing `cell`.
struct ScenarioRun {
    ScenarioRun(int cell, int on_from, int ticks) : e(demonstrator_test::sample_script(demonstrator_test::kChannelsAgree)) {
        e.engine.datiiniziali();
        e.point(cell);
        for (int t = 1; t <= ticks; ++t) {
            e.console.scenario = t >= on_from;
            e.ticks(1);
        }
    }
    ScriptedEngine e;
};

// The read-out in stated states of the picture.
TEST(Scenario, ReadOutsInStatedStates) {
    struct Case {
        int cell, on_from, ticks;
        const char* label1;
    };
    constexpr std::array<Case, 6> cases{{
        {120, 1, 1, "  +8"},   // shown from the first tick: fading 0.05, S 8.00
        {120, 2, 2, "  +7"},   // shown later, the sweep far away: fading 0.1, S 7.89
        {21, 1, 5, "  +21"},   // the moving target's centre, cell 21.0
        {200, 1, 1, "   -6"},  // the weak target
        {60, 1, 1, "   -25"},  // the quiet baseline
        {120, 1, 1000, "   -25"},  // faded after 10 s, the sweep at cell 60
    }};
    for (const Case& c : cases) {
        ScenarioRun run(c.cell, c.on_from, c.ticks);
        EXPECT_EQ(run.e.console.label1, c.label1) << c.cell << " from " << c.on_from << " after " << c.ticks;
        EXPECT_FALSE(run.e.console.integration_list_enabled);
    }
}

TEST(Scenario, TheReadingFormula) {
    // At gain 750: f = (3.1 − video)·750, read in units of 1048 with the bias.
    EXPECT_NEAR(demonstrator::scenario_reading(1.106f, 750, 1200), 1.237, 1e-3);
    EXPECT_LT(demonstrator::scenario_reading(3.1f, 750, 1200), 0);
    // The bias excluded lowers every reading.
    EXPECT_NEAR(demonstrator::scenario_reading(1.1215f, 750, 0), 0.0809, 1e-3);
    EXPECT_LT(demonstrator::scenario_reading(3.1f, 750, 0), 0);
    // The gain scales the picture and is taken back out.
    EXPECT_NEAR(demonstrator::scenario_reading(1.1f * 2, 1500, 1200), demonstrator::scenario_reading(1.1f, 750, 1200),
                1e-6);
}

namespace scale = common::correlator_output_scale;

// The picture is drawn in proportion to G/750 and clamped like every display;
// its read-out does not change with the gain, while snrstimato ends with the
// correlator's own estimate.
TEST(Scenario, GainScalesThePictureButNotItsReadOut) {
    ScenarioRun plain(21, 1, 5);
    ScenarioRun brighter(21, 1, 4);
    for (int i = 0; i < 3; ++i) brighter.e.engine.raise_video_gain();
    brighter.e.ticks(1);
    EXPECT_EQ(brighter.e.console.label1, plain.e.console.label1);

    const float gain = brighter.e.engine.settings().guadagnovideo;
    std::array<float, 289> at_750{}, at_gain{};
    brighter.e.engine.scenario().draw(750, at_750);
    brighter.e.engine.scenario().draw(gain, at_gain);
    for (int i = 0; i < 289; ++i) {
        const float drawn = at_gain[static_cast<std::size_t>(i)];
        ASSERT_NEAR(drawn, at_750[static_cast<std::size_t>(i)] * gain / 750, 1e-5) << i;
        const bool near_cursor = i >= 16 && i <= 26;
        const float shown = scale::clamp_display_value(drawn);
        ASSERT_EQ(brighter.e.video(i), near_cursor ? scale::clamp_near_cursor(shown) : shown) << i;
    }
    EXPECT_EQ(brighter.e.engine.snrstimato(), -25);

    ScenarioRun off(21, 100, 5);
    EXPECT_TRUE(off.e.console.integration_list_enabled);
}

}  // namespace
