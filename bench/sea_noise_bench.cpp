#include <QApplication>
#include <benchmark/benchmark.h>

#include "bench/opened_window.h"

namespace {

// One whole repaint: the frame's 8,064 dots and six curves of 99,900 points,
// every coordinate worked out afresh.
void BM_SeaNoiseCurvesRepaint(benchmark::State& state) {
    // The sea-noise reference window, as the user sees it.
    forms::Form& form = opened_window("ondavera", "Form10");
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
