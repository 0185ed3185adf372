#include <QApplication>
#include <benchmark/benchmark.h>

#include "demonstrator/console_window.h"
#include "forms/pending_work.h"
#include "forms/run_mode.h"
#include "forms/windows.h"
#include "tools/offscreen_screen.h"

namespace {

// The console of neptira, open and past its first clock second, with a
// +20 dB target at 75°; its timers tick only when told to.
demonstrator::ConsoleWindow& console() {
    static demonstrator::ConsoleWindow* window = [] {
        forms::set_current_program("neptira");
        auto* w = dynamic_cast<demonstrator::ConsoleWindow*>(forms::open_start_window());
        auto& target = w->control<forms::ComboBox>("Combo5");
        target.choose(target.findText(QStringLiteral("75")));
        w->control<forms::Timer>("Timer2").tick();
        w->control<forms::Timer>("Timer1").tick();
        forms::settle();
        return w;
    }();
    return *window;
}

// Tracking, interpolation and the scenario on or off together.
void set_every_aid(bool on) {
    for (const char* aid : {"Check1", "Check2"}) console().control<forms::ToggleButton>(aid).set_value(on ? 1 : 0);
    console().control<forms::CheckBox>("Check4").set_value(on ? 1 : 0);
    forms::settle();
}

// One processing tick: the 578 lines of the previous tick's bars and cursor
// straight into the window's surface, the threshold mask, then the engine
// (100 samples into 36 beams, 289 display values, the read-outs).
void BM_ConsoleTick(benchmark::State& state, bool every_aid) {
    set_every_aid(every_aid);
    forms::Timer& timer2 = console().control<forms::Timer>("Timer2");
    for (auto _ : state) {
        timer2.tick();
        state.PauseTiming();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK_CAPTURE(BM_ConsoleTick, Plain, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ConsoleTick, EveryAid, true)->Unit(benchmark::kMicrosecond);

// The tick and the return to the event loop that puts the changed area of the
// surface and the read-outs on the screen.
void BM_ConsoleTickShown(benchmark::State& state, bool every_aid) {
    set_every_aid(every_aid);
    forms::Timer& timer2 = console().control<forms::Timer>("Timer2");
    for (auto _ : state) {
        timer2.tick();
        QCoreApplication::processEvents();
    }
}
BENCHMARK_CAPTURE(BM_ConsoleTickShown, Plain, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ConsoleTickShown, EveryAid, true)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    tools::use_offscreen_screen();
    forms::set_run_mode(forms::RunMode::Driven);
    QApplication app(argc, argv);
    forms::prepare_application();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
