#include <gtest/gtest.h>

#include <string>

#include "console_fixture.h"
#include "demonstrator/engine/correlator_beams.h"

namespace {

using demonstrator::beam_cell;

// The engine on the program's own generator (its fixed starting state) and a
// frozen clock: the levels the integrators settle to at RC 0.1.
struct SettledEngine {
    explicit SettledEngine(const char* target, std::int16_t snr_db,
                           demonstrator::TargetChoice choice = demonstrator::TargetChoice::ByBearingList)
        : engine({generator, clock}, choice) {
        console.target = target;
        engine.set_target_snr(snr_db);
        engine.calcolo(console);
        engine.datiiniziali();
        for (int t = 0; t < 100; ++t) engine.calcolo(console);
    }
    // The mean of beam k's integrator over 200 more ticks.
    double mean_integrator(int k) {
        double sum = 0;
        for (int t = 0; t < 200; ++t) {
            engine.calcolo(console);
            sum += engine.beam_integrator(k);
        }
        return sum / 200;
    }

    common::MixingGenerator generator;
    demonstrator_test::FrozenClock clock;
    demonstrator_test::FakeConsole console;
    demonstrator::Engine engine;
};

TEST(SteadyLevels, NoiseNear1400AndTargetsByTheirSnr) {
    struct Case {
        std::int16_t snr_db;
        double target_level;
    };
    for (const Case& c : {Case{20, 2700}, Case{0, 1860}, Case{-20, 1403}}) {
        SettledEngine e("75", c.snr_db);
        EXPECT_NEAR(e.mean_integrator(25), c.target_level, 60) << c.snr_db;
        EXPECT_NEAR(e.mean_integrator(24), 1400, 40) << c.snr_db;
        EXPECT_NEAR(e.mean_integrator(29), 1400, 40) << c.snr_db;  // a double-precision beam
    }
}

// Noise shows near 2.83 with the bias and near 3.1 − 1400/750 ≈ 1.23 without.
TEST(SteadyLevels, NoiseDisplayWithAndWithoutTheBias) {
    SettledEngine e("Bersaglio assente", 20);
    EXPECT_NEAR(e.engine.video()[beam_cell(10)], 2.83, 0.06);
    EXPECT_EQ(e.console.label1, "  -25");
    e.engine.exclude_bias();
    e.mean_integrator(10);
    EXPECT_NEAR(e.engine.video()[beam_cell(10)], 1.23, 0.06);
}

// A +20 dB target reads about 22 dB; in the reduced builds its output less
// the bias settles near 2700 − 1200 = 1500.
TEST(SteadyLevels, TargetReadOuts) {
    SettledEngine full("75", 20);
    full.mean_integrator(25);
    full.console.bar = beam_cell(25);
    full.engine.calcolo(full.console);
    full.engine.calcolo(full.console);
    EXPECT_NEAR(full.engine.snrstimato(), 22, 4);

    SettledEngine reduced("", 20, demonstrator::TargetChoice::FixedOnBeam25);
    reduced.mean_integrator(25);
    EXPECT_NEAR(std::stod(reduced.engine.target_beam_output_text('.')), 1500, 80);
}

}  // namespace
