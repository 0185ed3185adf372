#include <benchmark/benchmark.h>
#include <functional>

#include "forms/pending_work.h"
#include "forms/windows.h"

namespace {

// A demonstrator's handler on its open window, unpaced: what must fit in a
// display frame (or, for "Avvio", 100 ms) on a machine fast enough that the
// pace alone sets how long the motion lasts. The window's timers are stopped
// and its pace taken away; the window stays open between runs. The flush to
// the screen between runs waits for the display's next frame and is left
// out.
void BM_DemoHandler(benchmark::State& state, const char* program, const char* form,
                    const std::function<void(forms::Form&)>& handler) {
    forms::set_current_program(program);
    forms::Form* window = forms::open_window(form);
    for (forms::Timer* t : window->findChildren<forms::Timer*>()) t->set_enabled(false);
    window->canvas().set_pace(0);
    forms::settle();
    for (auto _ : state) {
        handler(*window);
        state.PauseTiming();
        forms::settle();
        state.ResumeTiming();
    }
    window->close();
    forms::settle();
}

void click(forms::Form& window, const char* button) { window.control<forms::Button>(button).click(); }

// "CALCOLO": a cleared frame with its rings (660,014 points) and 18,001
// circles of the pattern.
BENCHMARK_CAPTURE(BM_DemoHandler, Calcolo, "arraydir", "Form1", [](forms::Form& w) { click(w, "Command1"); })
    ->Unit(benchmark::kMillisecond);
// "Puntamento": a cleared frame with its outline and one beam of 18,000 circles.
BENCHMARK_CAPTURE(BM_DemoHandler, Puntamento, "beamdemo", "Form1", [](forms::Form& w) { click(w, "Command1"); })
    ->Unit(benchmark::kMillisecond);
// "Avvio" unpaced: the ringed frame and 648,000 circles of the fan.
BENCHMARK_CAPTURE(BM_DemoHandler, AvvioUnpaced, "beamdemo", "Form2", [](forms::Form& w) { click(w, "Command1"); })
    ->Unit(benchmark::kMillisecond);
// One coherent pass unpaced: a clear and 14,970 circles.
BENCHMARK_CAPTURE(BM_DemoHandler, CoherentPassUnpaced, "coherdemo", "Form1",
                  [](forms::Form& w) { w.control<forms::Timer>("Timer1").tick(); })
    ->Unit(benchmark::kMillisecond);

}  // namespace
