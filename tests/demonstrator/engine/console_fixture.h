#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "common/random_source.h"
#include "demonstrator/engine/console_controls.h"
#include "demonstrator/engine/engine.h"

namespace demonstrator_test {

// A generator that gives the draws of its script in turn, over and over, and
// counts how often it is re-seeded.
struct ScriptedSource : common::UniformSource {
    std::vector<float> script;
    std::size_t drawn = 0;
    int reseeds = 0;
    float next() override { return script[drawn++ % script.size()]; }
    void mix_in(double) override { ++reseeds; }
};

struct FrozenClock : common::Clock {
    double now = 36000;
    double seconds_since_midnight() override { return now; }
};

// The console's controls as plain values; setting the pointing bar to a new
// value records the change its handler would see.
struct FakeConsole : demonstrator::ConsoleControls {
    std::string target = "Bersaglio assente";
    bool scenario = false, interpolation = false, tracking = false, damping = false;
    int bar = 0;
    std::vector<int> bar_changes;
    bool integration_list_enabled = true;
    std::string label1 = "   -4", label5 = "  0";

    std::string target_bearing_text() const override { return target; }
    bool scenario_on() const override { return scenario; }
    bool interpolation_on() const override { return interpolation; }
    bool tracking_on() const override { return tracking; }
    bool damping_on() const override { return damping; }
    int pointing_bar() const override { return bar; }
    void set_pointing_bar(int cell) override {
        if (cell == bar) return;
        bar = cell;
        bar_changes.push_back(cell);
    }
    void enable_integration_list(bool enabled) override { integration_list_enabled = enabled; }
    void show_snr(std::string_view text) override { label1 = text; }
    void show_bearing(std::string_view text) override { label5 = text; }
};

// The draws of one sample: the bytes B0 127, B1 63, B2 191 (so W01 16255,
// W12 48959, S1 255, S2 511), then the channel noises and the common signal.
// With noises 0.25 and −0.25 and no signal the channels disagree: the target's
// coincidence is 0; with 0.25 and 0.25 they agree: 4.
inline std::vector<float> sample_script(float noise2_draw) { return {0.5f, 0.25f, 0.75f, 0.75f, noise2_draw, 0.5f}; }
inline constexpr float kChannelsDisagree = 0.25f;
inline constexpr float kChannelsAgree = 0.75f;

// An engine on a scripted generator and a frozen clock, with its console.
struct ScriptedEngine {
    explicit ScriptedEngine(std::vector<float> script,
                            demonstrator::TargetChoice choice = demonstrator::TargetChoice::ByBearingList)
        : engine({source, clock}, choice) {
        source.script = std::move(script);
    }
    // Points `cell` with the bar and, as a mouse press would, the cursor.
    void point(int cell) {
        console.bar = cell;
        engine.point_with_mouse(692 + 36.5f * static_cast<float>(cell));
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) engine.calcolo(console);
    }
    float video(int cell) const { return engine.video()[static_cast<std::size_t>(cell)]; }
    float output(int cell) const { return engine.uscitefasci()[static_cast<std::size_t>(cell)]; }

    ScriptedSource source;
    FrozenClock clock;
    FakeConsole console;
    demonstrator::Engine engine;
};

}  // namespace demonstrator_test
