#include <benchmark/benchmark.h>

#include <string>

#include "common/random_source.h"
#include "demonstrator/engine/engine.h"

namespace {

// The console's controls as plain values, the pointing bar set at once.
struct BenchConsole : demonstrator::ConsoleControls {
    bool aids = false;
    int bar = 204;
    std::string target_bearing_text() const override { return "75"; }
    bool scenario_on() const override { return aids; }
    bool interpolation_on() const override { return aids; }
    bool tracking_on() const override { return aids; }
    bool damping_on() const override { return aids; }
    int pointing_bar() const override { return bar; }
    void set_pointing_bar(int cell) override { bar = cell; }
    void enable_integration_list(bool) override {}
    void show_snr(std::string_view) override {}
    void show_bearing(std::string_view) override {}
};

// The engine on the program's own generator and the system clock, past its
// first clock second, with a +20 dB target at 75°.
struct RunningEngine {
    explicit RunningEngine(bool aids) : engine({generator, clock}) {
        console.aids = aids;
        engine.calcolo(console);
        engine.datiiniziali();
        for (int t = 0; t < 100; ++t) engine.calcolo(console);
    }
    common::MixingGenerator generator;
    common::SystemClock clock;
    BenchConsole console;
    demonstrator::Engine engine;
};

// One processing tick: 100 samples into 36 beams (200 re-seedings, 600
// draws, 3600 integrator steps), 289 display values and the read-out; alone,
// or with tracking, interpolation and the scenario on.
void BM_ProcessingTick(benchmark::State& state, bool every_aid) {
    RunningEngine running(every_aid);
    for (auto _ : state) {
        running.engine.calcolo(running.console);
        benchmark::DoNotOptimize(running.engine.video().data());
    }
}
BENCHMARK_CAPTURE(BM_ProcessingTick, EngineAlone, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ProcessingTick, EveryAid, true)->Unit(benchmark::kMicrosecond);

// "Calcolo" of the range panel: 1,000 + 4,999 loss evaluations.
void BM_RangeCalcolo(benchmark::State& state) {
    RunningEngine running(false);
    for (auto _ : state) benchmark::DoNotOptimize(running.engine.calcoloportata(running.console, ','));
    state.SetItemsProcessed(state.iterations() * 5999);
}
BENCHMARK(BM_RangeCalcolo)->Unit(benchmark::kMicrosecond);

// Building the sixteen coincidence tables and the bearing texts, as the
// window's load does.
void BM_Load(benchmark::State& state) {
    common::MixingGenerator generator;
    common::SystemClock clock;
    for (auto _ : state) {
        demonstrator::Engine engine({generator, clock});
        benchmark::DoNotOptimize(engine.video().data());
    }
}
BENCHMARK(BM_Load)->Unit(benchmark::kMillisecond);

}  // namespace
