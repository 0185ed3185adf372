#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>
#include <string>
#include <tuple>

#include "console_fixture.h"
#include "demonstrator/engine/correlator_beams.h"

namespace {

using demonstrator::beam_cell;
using demonstrator_test::kChannelsAgree;
using demonstrator_test::kChannelsDisagree;
using demonstrator_test::sample_script;
using demonstrator_test::ScriptedEngine;

// Inputs of some beams for the scripted sample, worked out by hand from their
// tables and words (see sample_script).
struct BeamInputCase {
    int beam, input;
};
constexpr std::array<BeamInputCase, 9> kHandInputs{{
    {0, 3},   // table 1, W01 16255
    {15, 2},  // table 0, B1 63
    {16, 2},  // table 1, W12 48959
    {25, 2},  // table 10, W12
    {30, 2},  // table 15, W12
    {31, 3},  // table 0, B2 191
    {33, 4},  // table 0, S1 255
    {34, 3},  // table 3, S2 511
    {35, 3},  // table 0, B0 127
}};

// Before any integration set the coefficient is 0: each integrator holds its
// last input, the bias becomes 1310 and the gain 750, and every display value
// (at least 4.8 before the clamp) shows 3.1.
TEST(CorrelatorEngine, FirstTickHoldsTheLastInputsAndShowsAFlatDisplay) {
    for (const char* target : {"Bersaglio assente", "75"}) {
        ScriptedEngine e(sample_script(kChannelsDisagree));
        e.console.target = target;
        e.ticks(1);
        EXPECT_EQ(e.source.drawn, 600u);  // 100 samples of 6 draws
        EXPECT_EQ(e.source.reseeds, 200);
        EXPECT_EQ(e.engine.settings().fondo, 1310);
        EXPECT_EQ(e.engine.settings().guadagnovideo, 750);
        EXPECT_EQ(e.engine.settings().costanterc, 0.1f);  // set by the read-out
        for (const BeamInputCase& c : kHandInputs) {
            const int input = std::string(target) == "75" && c.beam == 25 ? 0 : c.input;
            EXPECT_EQ(e.engine.beam_integrator(c.beam), input) << c.beam;
            EXPECT_EQ(e.output(beam_cell(c.beam)), input - 1310.0f) << c.beam;
        }
        for (int i = 0; i < 289; ++i) ASSERT_EQ(e.video(i), 3.1f) << i;
        EXPECT_EQ(e.console.label5, "  180,00");  // cell 0, pointed at start
        EXPECT_EQ(e.console.label1, "  -25");
    }
}

TEST(CorrelatorEngine, EdgeAndInnerCellsFollowTheBeams) {
    ScriptedEngine e(sample_script(kChannelsDisagree));
    e.ticks(1);
    const float first = e.output(4), last = e.output(284);
    EXPECT_EQ(e.output(0), static_cast<float>(first * 0.5));
    EXPECT_EQ(e.output(3), static_cast<float>(first * 0.875));
    EXPECT_EQ(e.output(285), static_cast<float>(last * 0.875));
    EXPECT_EQ(e.output(288), static_cast<float>(last * 0.5));
    // Beam 30 (input 2) to beam 31 (input 3): a quarter step per two cells.
    EXPECT_EQ(e.output(244), -1308.0f);
    EXPECT_EQ(e.output(246), -1307.75f);
    EXPECT_EQ(e.output(252), -1307.0f);
}

// Only the beam whose bearing text equals the list's text exactly takes the
// target's coincidence (here 0 against its table's input).
TEST(CorrelatorEngine, TheTargetBeamIsChosenByItsExactBearingText) {
    struct Case {
        const char* text;
        int beam;  // -1: no target
    };
    constexpr std::array<Case, 8> cases{{
        {"75", 25}, {"175", 35}, {"185", 0}, {"5", 18},
        {"Bersaglio assente", -1}, {"", -1}, {"075", -1}, {" 75", -1},
    }};
    ScriptedEngine quiet(sample_script(kChannelsDisagree));
    quiet.ticks(1);
    for (const Case& c : cases) {
        ScriptedEngine e(sample_script(kChannelsDisagree));
        e.console.target = c.text;
        e.ticks(1);
        for (int k = 0; k < 36; ++k) {
            const double expected = k == c.beam ? 0 : quiet.engine.beam_integrator(k);
            EXPECT_EQ(e.engine.beam_integrator(k), expected) << '"' << c.text << "\" beam " << k;
        }
    }
}

// After the RC 0.1 set every beam steps acc·0.9985714 + input in its own
// precision: single, but double on beams 27 to 31 (a target there too).
TEST(CorrelatorEngine, EachBeamIntegratesInItsOwnPrecision) {
    ScriptedEngine e(sample_script(kChannelsAgree));
    e.console.target = "115";  // beam 29, coincidence 4
    e.ticks(1);
    std::array<double, 36> input{};
    for (int k = 0; k < 36; ++k) input[static_cast<std::size_t>(k)] = e.engine.beam_integrator(k);
    EXPECT_EQ(input[29], 4);

    e.engine.datiiniziali();
    constexpr int kTicks = 60;
    e.ticks(kTicks);
    int precision_shows = 0;
    for (int k = 0; k < 36; ++k) {
        const double c = input[static_cast<std::size_t>(k)];
        float single = static_cast<float>(c);
        double twice = c;
        for (int s = 0; s < 100 * kTicks; ++s) {
            single = static_cast<float>(single * 0.9985714 + c);
            twice = twice * 0.9985714 + c;
        }
        const bool in_double = k >= 27 && k <= 31;
        EXPECT_EQ(e.engine.beam_integrator(k), in_double ? twice : single) << k;
        precision_shows += static_cast<double>(single) != twice;
        const float out = static_cast<float>((in_double ? twice : single) - 1200.0f);
        EXPECT_EQ(e.output(beam_cell(k)), out) << k;
        float shown = static_cast<float>(3.1 - static_cast<double>(out) / 750);
        shown = shown < 0.97f ? 0.97f : (shown > 3.16f ? 3.1f : shown);
        EXPECT_EQ(e.video(beam_cell(k)), shown) << k;
    }
    EXPECT_GT(precision_shows, 20);
    // Settled levels: 4 → 2800 (0.97 after the clamp), 2 → 1400 (2.83).
    EXPECT_EQ(e.video(beam_cell(33)), 0.97f);
    EXPECT_NEAR(e.video(beam_cell(30)), 2.833, 0.002);
}

// The generator is re-seeded from the same clock second twice per sample; the
// samples go on without repeating.
TEST(CorrelatorEngine, ReseedingWithinOneClockSecondNeverRepeatsSamples) {
    struct RecordingSource : common::UniformSource {
        common::MixingGenerator generator;
        std::string events;
        std::vector<float> draws;
        float next() override {
            events += 'd';
            draws.push_back(generator.next());
            return draws.back();
        }
        void mix_in(double seed) override {
            events += 'R';
            generator.mix_in(seed);
        }
    } source;
    demonstrator_test::FrozenClock clock;
    demonstrator_test::FakeConsole console;
    demonstrator::Engine engine({source, clock});
    for (int t = 0; t < 10; ++t) engine.calcolo(console);

    std::string one_tick;
    for (int s = 0; s < 100; ++s) one_tick += "RdddRddd";
    EXPECT_EQ(source.events.substr(0, one_tick.size()), one_tick);
    std::set<std::array<float, 6>> samples;
    for (std::size_t i = 0; i + 6 <= source.draws.size(); i += 6)
        samples.insert({source.draws[i], source.draws[i + 1], source.draws[i + 2], source.draws[i + 3],
                        source.draws[i + 4], source.draws[i + 5]});
    EXPECT_EQ(samples.size(), 1000u);
}

// With the bias switch ticked the whole integrator shows; released, the bias
// of the RC in force returns. Before the first clock tick the read-out has
// already made RC 0.1, so the bias comes back as 1200.
TEST(CorrelatorEngine, BiasSwitchBeforeTheFirstClockTick) {
    ScriptedEngine e(sample_script(kChannelsDisagree));
    e.ticks(1);
    e.engine.exclude_bias();
    EXPECT_EQ(e.engine.settings().fondo, 0);
    e.ticks(1);
    EXPECT_EQ(e.output(beam_cell(33)), 4.0f);
    e.engine.restore_bias();
    EXPECT_EQ(e.engine.settings().fondo, 1200);
}

TEST(CorrelatorEngine, TheTargetSnrActsFromTheNextTick) {
    // At −20 dB (amplitude 0.1) a signal draw of 0.75 (Z = 0.25) no longer
    // outweighs noises of 0.25 and −0.25: the channels disagree.
    ScriptedEngine e({0.5f, 0.25f, 0.75f, 0.75f, 0.25f, 0.75f});
    e.console.target = "75";
    e.ticks(1);
    EXPECT_EQ(e.engine.beam_integrator(25), 4);
    e.engine.set_target_snr(-20);
    e.ticks(1);
    EXPECT_EQ(e.engine.beam_integrator(25), 0);
}

// The reduced builds' target lies on beam 25 whatever the list says, and
// `Label14` shows its output less the bias.
TEST(CorrelatorEngine, FixedTargetOfTheReducedBuilds) {
    ScriptedEngine e(sample_script(kChannelsAgree), demonstrator::TargetChoice::FixedOnBeam25);
    e.console.target = "175";
    e.ticks(1);
    EXPECT_EQ(e.engine.beam_integrator(25), 4);
    EXPECT_EQ(e.engine.beam_integrator(35), 3);
    EXPECT_EQ(e.engine.target_beam_output_text(','), "-1306");
    e.engine.datiiniziali();
    e.ticks(3);
    const std::string comma = e.engine.target_beam_output_text(',');
    const std::string point = e.engine.target_beam_output_text('.');
    EXPECT_NE(comma.find(','), std::string::npos) << comma;
    EXPECT_EQ(point, std::string(comma).replace(comma.find(','), 1, "."));
}

}  // namespace
