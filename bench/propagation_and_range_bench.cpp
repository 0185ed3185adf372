#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <benchmark/benchmark.h>
#include <initializer_list>
#include <utility>

#include "bench/opened_window.h"

namespace {

forms::Form& suite_window(const char* name) { return opened_window("ondavera", name); }

// Presses "Calcolo" over and over; between presses the window returns to its
// event loop.
void press_calcolo(benchmark::State& state, forms::Form& form) {
    auto& button = form.control<QAbstractButton>("Command1");
    for (auto _ : state) {
        button.click();
        state.PauseTiming();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

void fill(forms::Form& form, std::initializer_list<std::pair<const char*, const char*>> fields) {
    for (const auto& [name, text] : fields) form.control<QLineEdit>(name).setText(QString::fromLatin1(text));
}

// The propagation reference curves: two dotted panels of 13,230 dots, two
// spreading curves of 991 points and the absorption curve of 10,000.
void BM_PropagationCurvesRepaint(benchmark::State& state) {
    forms::Form& form = suite_window("Form14");
    for (auto _ : state) {
        form.Form_Paint();
        state.PauseTiming();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * (13230L + 2 * 991 + 10000));
}
BENCHMARK(BM_PropagationCurvesRepaint)->Unit(benchmark::kMillisecond);

// The passive range with the worked example: the frame, 2,000 curve points
// and a scan of 4,999 ranges.
void BM_PassiveRangeCalcolo(benchmark::State& state) {
    forms::Form& form = suite_window("Form15");
    fill(form, {{"Text1", "8000"}, {"Text2", "15000"}, {"Text3", "112"}, {"Text4", "48"}, {"Text5", "24.5"},
                {"Text7", "1"}, {"Text8", "2"}});
    press_calcolo(state, form);
}
BENCHMARK(BM_PassiveRangeCalcolo)->Unit(benchmark::kMillisecond);

// The active range with the worked example: the frame, 998 curve points and
// a scan of 49,901 ranges, the heaviest of these windows' calculations.
void BM_ActiveRangeCalcolo(benchmark::State& state) {
    forms::Form& form = suite_window("Form16");
    fill(form, {{"Text1", "9000"}, {"Text2", "600"}, {"Text3", "231"}, {"Text4", "45"}, {"Text5", "24.5"},
                {"Text7", "0.06"}, {"Text8", "10"}, {"Text6", "15"}});
    press_calcolo(state, form);
}
BENCHMARK(BM_ActiveRangeCalcolo)->Unit(benchmark::kMillisecond);

// The propagation-loss calculator, which draws nothing.
void BM_PropagationLossCalcolo(benchmark::State& state) {
    forms::Form& form = suite_window("Form4");
    fill(form, {{"Text1", "10"}, {"Text2", "20"}});
    press_calcolo(state, form);
}
BENCHMARK(BM_PropagationLossCalcolo)->Unit(benchmark::kMicrosecond);

}  // namespace
