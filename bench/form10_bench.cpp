#include <QApplication>
#include <benchmark/benchmark.h>

#include "forms/windows.h"

namespace {

// The sea-noise reference window, shown maximised with its first repaint
// done, as the user sees it.
forms::Form& sea_noise_curves() {
    static forms::Form* form = [] {
        forms::set_current_program("ondavera");
        forms::Form* f = forms::open_window("Form10");
        QCoreApplication::processEvents();
        return f;
    }();
    return *form;
}

// One whole repaint: the frame's 8,064 dots and six curves of 99,900 points,
// every coordinate worked out afresh.
void BM_SeaNoiseCurvesRepaint(benchmark::State& state) {
    forms::Form& form = sea_noise_curves();
    for (auto _ : state) {
        form.Form_Paint();
        // Between repaints the window returns to its event loop.
        state.PauseTiming();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * (6L * 99900 + 8064));
}
BENCHMARK(BM_SeaNoiseCurvesRepaint)->Unit(benchmark::kMillisecond);

}  // namespace
