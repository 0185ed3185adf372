/*
 * Tests the sonar range calculation. range_terms derives frequency, bandwidth, levels, absorption,
 * threshold and figure of merit from target level, sea state, RC and estimated SNR. scan_ranges
 * turns those terms and a propagation law into an estimated and a detection range. range_texts
 * formats both with a given separator, cut to a fixed width, or shows "nulla" when the scenario or
 * interpolation is on. The console path checks that the engine's defaults and list choices reach
 * the same texts.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "console_fixture.h"
#include "demonstrator/engine/range_calculation.h"

namespace {

using demonstrator::RangeTerms;

TEST(RangeCalculation, TermsOfTheWorkedExample) {
    // Target level 27, sea state 0, RC 0.1 and an estimate of −25 dB, the same inputs as the first
    // table row below.
    const RangeTerms t = demonstrator::range_terms(27, 0, 0.1f, -25);
    EXPECT_NEAR(t.f_khz, 2.12132, 1e-5);
    EXPECT_EQ(t.bandwidth, 1500);
    EXPECT_NEAR(t.gain_term, 3.0103, 1e-4);
    EXPECT_NEAR(t.source_level, 20.468, 1e-3);
    EXPECT_NEAR(t.noise_level, -61.422, 1e-3);
    EXPECT_NEAR(t.absorption, 0.12691, 1e-5);
    EXPECT_NEAR(t.detection_threshold, 24.147, 1e-3);
    EXPECT_NEAR(t.wavelength, 0.72125, 1e-5);
    EXPECT_EQ(t.aperture_index, 10);
    EXPECT_EQ(t.line_index, 4);
    EXPECT_NEAR(t.figure_of_merit, 102.514, 1e-3);
    EXPECT_NEAR(t.loss_at_estimate, 110.890, 1e-3);
    // RC 1.6 lowers the threshold by 5·log10 16.
    EXPECT_NEAR(t.detection_threshold - demonstrator::range_terms(27, 0, 1.6f, -25).detection_threshold, 6.0206, 1e-4);
}

// Every row of the range table, at an estimate of −25 dB and of +10 dB.
TEST(RangeCalculation, TheTableInBothSeparators) {
    struct Case {
        int level, sea_state, k;
        const char *estimated_low, *detection_low, *estimated_high, *detection_high;
    };
    // k is the propagation law, 20 or 10. The detection range is the same at both estimates; "
    // <.5 " marks an estimated range under half a unit.
    constexpr std::array<Case, 6> cases{{
        {27, 0, 20, "  59,3", "  59,3", "  5,7", "  59,3"},
        {27, 1, 20, "  26,8", "  26,8", "  1,7", "  26,8"},
        {27, 0, 10, "  <.5 ", "  164,", "  21,3", "  164,"},
        {27, 5, 20, "  7,09", "  7,09", "  <.5 ", "  7,09"},
        {45, 3, 20, "  48,9", "  48,9", "  4,2", "  48,9"},
        {51, 0, 10, "  <.5 ", "  329,", "  <.5 ", "  329,"},
    }};
    // Turns an expected Italian text into its point form, so one table serves both separators.
    const auto with_point = [](std::string text) {
        for (char& ch : text)
            if (ch == ',') ch = '.';
        return text;
    };
    for (const Case& c : cases) {
        for (const float snr : {-25.0f, 10.0f}) {
            const auto ranges = demonstrator::scan_ranges(demonstrator::range_terms(c.level, c.sea_state, 0.1f, snr), c.k);
            const std::string estimated = snr < 0 ? c.estimated_low : c.estimated_high;
            const std::string detection = snr < 0 ? c.detection_low : c.detection_high;
            const auto italian = demonstrator::range_texts(ranges, false, false, ',');
            EXPECT_EQ(italian.estimated, estimated) << c.level << ' ' << c.sea_state << ' ' << c.k << ' ' << snr;
            EXPECT_EQ(italian.detection, detection) << c.level << ' ' << c.sea_state << ' ' << c.k << ' ' << snr;
            const auto english = demonstrator::range_texts(ranges, false, false, '.');
            // The "<.5 " marker is literal text and keeps its point whatever the separator.
            EXPECT_EQ(english.estimated, estimated == "  <.5 " ? estimated : with_point(estimated));
            EXPECT_EQ(english.detection, with_point(detection));
        }
    }
}

// Ranges held by accumulated steps of 0.1 show cut digits.
TEST(RangeCalculation, CutTextsOfAccumulatedRanges) {
    struct Case {
        int steps;
        const char* text;
    };
    constexpr std::array<Case, 7> cases{{
        {1, "  0,1"}, {60, "  5,99"}, {71, "  7,09"}, {100, "  9,99"},
        {101, "  10,1"}, {593, "  59,3"}, {1001, "  100,"},
    }};
    for (const Case& c : cases) {
        // Adding 0.1 repeatedly drifts below the exact multiple, and the text cuts instead of
        // rounding: 60 steps show 5,99 rather than 6.
        double r = 0.1;
        for (int i = 1; i < c.steps; ++i) r += 0.1;
        EXPECT_EQ(demonstrator::range_texts({r, r}, false, false, ',').estimated, c.text) << c.steps;
    }
    // No detection range leaves only the two leading spaces.
    EXPECT_EQ(demonstrator::range_texts({std::nullopt, std::nullopt}, false, false, ',').detection, "  ");
}

// The cut counts characters: a separator of two bytes stays whole.
TEST(RangeCalculation, TheCutKeepsAWideSeparatorWhole) {
    // U+066B takes two bytes in UTF-8. The six-character cut still gives "  5٫99" and "  100٫"
    // with the separator whole.
    EXPECT_EQ(demonstrator::range_texts({5.99, 100.5}, false, false, U'\u066B').estimated, "  5\u066B99");
    EXPECT_EQ(demonstrator::range_texts({5.99, 100.5}, false, false, U'\u066B').detection, "  100\u066B");
}

TEST(RangeCalculation, ScenarioOrInterpolationShowNulla) {
    const demonstrator::Ranges some{5.0, 6.0};
    // Either switch alone, or both, replaces both ranges with "nulla".
    for (const auto& [scenario, interpolation] : {std::pair{true, false}, {false, true}, {true, true}}) {
        const auto texts = demonstrator::range_texts(some, scenario, interpolation, ',');
        EXPECT_EQ(texts.estimated, "nulla");
        EXPECT_EQ(texts.detection, "nulla");
    }
}

// The lists' choices by exact text; unchosen settings default when
// "Calcolo" is pressed, and are written back.
TEST(RangeCalculation, ChoicesAndDefaultsThroughTheConsole) {
    demonstrator_test::ScriptedEngine e(demonstrator_test::sample_script(demonstrator_test::kChannelsAgree));
    e.ticks(1);  // the estimate becomes −25
    ASSERT_EQ(e.engine.snrstimato(), -25);
    // This first call fills the defaults: law 20, level 27, sea state 0. That is the first table
    // row, hence 59,3.
    const auto texts = e.engine.calcoloportata(e.console, ',');
    EXPECT_EQ(texts.estimated, "  59,3");
    EXPECT_EQ(texts.detection, "  59,3");
    demonstrator::RangeSettings& s = e.engine.range_settings();
    EXPECT_EQ(s.leggeprop, 20);
    EXPECT_EQ(s.livellobersaglio, 27);
    EXPECT_EQ(s.statomare, 0);

    // Choosing speed "20" sets target level 45. Sea state "0" is rejected, and the law text must
    // match its case exactly.
    EXPECT_TRUE(s.choose_speed("20"));
    EXPECT_TRUE(s.choose_sea_state("3"));
    EXPECT_FALSE(s.choose_sea_state("0"));
    EXPECT_FALSE(s.choose_propagation_law("sfer."));
    EXPECT_TRUE(s.choose_propagation_law("Sfer."));
    EXPECT_EQ(s.livellobersaglio, 45);
    EXPECT_EQ(s.statomare, 3);
    // Level 45, sea state 3 and law 20 ("Sfer.") give row five's 48.9.
    EXPECT_EQ(e.engine.calcoloportata(e.console, '.').detection, "  48.9");
    EXPECT_TRUE(s.choose_propagation_law("Sf/C"));
    EXPECT_EQ(s.leggeprop, 10);

    // With the scenario shown, the console path also reports "nulla".
    e.console.scenario = true;
    EXPECT_EQ(e.engine.calcoloportata(e.console, ',').estimated, "nulla");
}

}  // namespace
