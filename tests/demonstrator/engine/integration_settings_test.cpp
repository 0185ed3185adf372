/*
 * Tests IntegrationSettings both directly and through a scripted engine. Choosing an RC list text
 * applies a fixed set of alfa, time constant, video gain divisor and bias, and returns a read-out
 * label. The bias can be excluded and later restored from the RC in force. Each gain press divides
 * or multiplies the divisor by 1.1, within bounds reached after 200 presses. No run of presses may
 * make a display value, sinc sum, estimate or label non-finite.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "console_fixture.h"
#include "demonstrator/engine/integration_settings.h"

namespace {

using demonstrator::IntegrationSettings;

TEST(IntegrationSettings, EachListChoiceAppliesItsSetAndGivesItsReadOut) {
    struct Case {
        const char* text;
        double alfa;
        float rc, gain, bias;
        const char* label3;
    };
    // The five accepted texts and the set each must write; the first label's trailing space and
    // the last text's point are required exactly as written.
    constexpr std::array<Case, 5> cases{{
        {"RC=0,1", 0.9985714, 0.1f, 750, 1200, "  0,1 "},
        {"RC=0,2", 0.9992857, 0.2f, 1500, 2500, "  0,2"},
        {"RC=0,4", 0.9996428, 0.4f, 3000, 5000, "  0,4"},
        {"RC=0,8", 0.9998214, 0.8f, 6000, 10000, "  0,8"},
        {"RC=1.6", 0.999910714, 1.6f, 12000, 20000, "  1,6"},
    }};
    demonstrator_test::ScriptedEngine e(demonstrator_test::sample_script(demonstrator_test::kChannelsAgree));
    for (const Case& c : cases) {
        // A match returns the label compared here; an unmatched text returns something that tests
        // false, as the loop below checks.
        EXPECT_EQ(e.engine.choose_integration_time(c.text), c.label3) << c.text;
        const IntegrationSettings& s = e.engine.settings();
        // Exact equality on a double: the stored alfa must be the same value as this literal, not
        // merely close to it.
        EXPECT_EQ(s.alfa, c.alfa);
        EXPECT_EQ(s.costanterc, c.rc);
        EXPECT_EQ(s.guadagnovideo, c.gain);
        EXPECT_EQ(s.fondo, c.bias);
    }
    // Only the exact texts count; anything else changes nothing.
    for (const char* other : {"RC=1,6", "RC=0.1", "", "rc=0,1"}) EXPECT_FALSE(e.engine.choose_integration_time(other)) << other;
    // The rejected texts left the last accepted set, RC 1.6, in force.
    EXPECT_EQ(e.engine.settings().costanterc, 1.6f);
}

// A set chosen while the bias is excluded still writes its bias; the switch
// released restores the bias of the RC in force.
TEST(IntegrationSettings, BiasSwitch) {
    for (const auto& set : demonstrator::kIntegrationSets) {
        IntegrationSettings s;
        s.apply(set);
        s.exclude_bias();
        EXPECT_EQ(s.fondo, 0);
        s.restore_bias();
        EXPECT_EQ(s.fondo, set.fondo) << set.list_text;
    }
    IntegrationSettings s;
    s.apply(demonstrator::kIntegrationSets[3]);
    s.exclude_bias();
    // Set 2 is the RC 0.4 set, so its bias of 5000 is written even though the bias was excluded
    // while set 3 was in force.
    s.apply(demonstrator::kIntegrationSets[2]);
    EXPECT_EQ(s.fondo, 5000);
    // A time constant of no set leaves the bias as it is.
    s.fondo = 1310;
    // A time constant of 0 matches no set, so restore_bias finds nothing to copy and leaves 1310
    // in place.
    s.costanterc = 0;
    s.restore_bias();
    EXPECT_EQ(s.fondo, 1310);
}

TEST(IntegrationSettings, ThreeGainPressesAndANewSet) {
    IntegrationSettings s;
    s.apply(demonstrator::kRc01Set);
    // Each raise divides the divisor by 1.1: 750 / 1.1³ ≈ 563.49. The lower below multiplies once,
    // giving 750 / 1.1² ≈ 619.83.
    for (int i = 0; i < 3; ++i) s.raise_video_gain();
    EXPECT_NEAR(s.guadagnovideo, 750 / std::pow(1.1, 3), 1e-3);
    EXPECT_NEAR(s.guadagnovideo, 563.5, 0.05);
    s.lower_video_gain();
    EXPECT_NEAR(s.guadagnovideo, 750 / std::pow(1.1, 2), 1e-3);
    s.apply(demonstrator::kIntegrationSets[1]);
    EXPECT_EQ(s.guadagnovideo, 1500);
}

// 200 presses either way from 750 reach the bounds; one more changes nothing.
TEST(IntegrationSettings, TheGainDivisorIsBounded) {
    IntegrationSettings up, down;
    up.apply(demonstrator::kRc01Set);
    down.apply(demonstrator::kRc01Set);
    // Every one of the 200 presses must still move the divisor strictly. The bounds are about 750
    // / 1.1²⁰⁰ ≈ 4e-6 and 750 · 1.1²⁰⁰ ≈ 1.4e11.
    for (int i = 0; i < 200; ++i) {
        const float before_up = up.guadagnovideo, before_down = down.guadagnovideo;
        up.raise_video_gain();
        down.lower_video_gain();
        ASSERT_LT(up.guadagnovideo, before_up) << i;
        ASSERT_GT(down.guadagnovideo, before_down) << i;
    }
    EXPECT_EQ(up.guadagnovideo, demonstrator::kSmallestVideoGain);
    EXPECT_EQ(down.guadagnovideo, demonstrator::kLargestVideoGain);
    EXPECT_NEAR(demonstrator::kSmallestVideoGain / (750 / std::pow(1.1, 200)), 1, 1e-4);
    EXPECT_NEAR(demonstrator::kLargestVideoGain / (750 * std::pow(1.1, 200)), 1, 1e-4);
    for (int i = 0; i < 1000; ++i) {
        up.raise_video_gain();
        down.lower_video_gain();
    }
    EXPECT_EQ(up.guadagnovideo, demonstrator::kSmallestVideoGain);
    EXPECT_EQ(down.guadagnovideo, demonstrator::kLargestVideoGain);
    // Before the first processing tick the divisor is 0 and a press leaves it.
    IntegrationSettings unset;
    unset.raise_video_gain();
    unset.lower_video_gain();
    EXPECT_EQ(unset.guadagnovideo, 0);
}

// Labels are text, so non-finite values are caught by the lowercase spellings that standard number
// formatting gives NaN and infinity.
bool finite_text(const std::string& text) {
    return text.find("nan") == std::string::npos && text.find("inf") == std::string::npos;
}

// Whatever the presses did, every display value, sinc sum, read-out and
// tracking decision stays finite, with every aid on.
TEST(IntegrationSettings, NoPressMakesAnythingNonFinite) {
    // 5000 presses pass the 200 needed, so the divisor sits at one bound for each pass. Both
    // bounds are run with the scenario off and on, with tracking and interpolation on.
    for (const bool raise : {true, false}) {
        for (const bool scenario : {false, true}) {
            demonstrator_test::ScriptedEngine e(demonstrator_test::sample_script(demonstrator_test::kChannelsAgree));
            e.console.target = "75";
            // The first processing tick sets the gain, so the presses below act on a non-zero
            // divisor.
            e.engine.calcolo(e.console);
            e.engine.datiiniziali();
            e.console.bar = 200;
            for (int i = 0; i < 5000; ++i) raise ? e.engine.raise_video_gain() : e.engine.lower_video_gain();
            e.console.tracking = e.console.interpolation = true;
            e.console.scenario = scenario;
            for (int t = 0; t < 30; ++t) {
                e.engine.calcolo(e.console);
                for (int i = 0; i < 289; ++i) {
                    ASSERT_TRUE(std::isfinite(e.video(i))) << i;
                    ASSERT_TRUE(std::isfinite(e.engine.sommesinc()[static_cast<std::size_t>(i)])) << i;
                }
                ASSERT_TRUE(std::isfinite(e.engine.snrstimato()));
                ASSERT_TRUE(finite_text(e.console.label1)) << e.console.label1;
                ASSERT_GE(e.console.bar, 0);
                ASSERT_LE(e.console.bar, 288);
            }
            // One more tick without interpolation checks the read-out through its ordinary path.
            e.console.interpolation = false;
            e.engine.calcolo(e.console);
            EXPECT_TRUE(finite_text(e.console.label1)) << e.console.label1;
        }
    }
}

}  // namespace
