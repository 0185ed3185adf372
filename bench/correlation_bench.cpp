#include <QApplication>
#include <benchmark/benchmark.h>
#include <string_view>

#include "common/correlation_curves.h"
#include "forms/form.h"
#include "bench/opened_window.h"

namespace {

using common::CorrelationCurve;

// The correlation window of the workbench program, with every value stored
// through its boxes and "Convalida dati", as a user would have it.
forms::Form& workbench_with(std::string_view item, std::initializer_list<const char*> boxes) {
    forms::Form* form = &opened_window("corralgo", "Form1");
    auto& list = form->control<forms::ComboBox>("Combo1");
    list.choose(list.findText(QString::fromUtf8(item.data(), static_cast<qsizetype>(item.size()))));
    int box = 1;
    for (const char* text : boxes)
        form->control<forms::TextBox>(("txtdigits" + std::to_string(box++)).c_str()).setText(QString::fromLatin1(text));
    form->control<forms::Button>("Command2").click();
    return *form;
}

// One press of "Calcolo": the surface cleared, the panel redrawn and a curve
// of 10,000 points plotted. A 60 Hz frame lasts 16.7 ms.
void BM_CalcoloPress(benchmark::State& state, std::string_view item, std::initializer_list<const char*> boxes) {
    forms::Button& compute = workbench_with(item, boxes).control<forms::Button>("Command1");
    for (auto _ : state) compute.click();
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK_CAPTURE(BM_CalcoloPress, AnalogBand, "ANAL. C = f(F1,F2,tc)", {"1000", "3000", "1000", "500"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CalcoloPress, AnalogBandBearing, "ANAL. C = f(F1,F2,b°,d)", {"1000", "3000", "180", "90", "1"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CalcoloPress, ClippedBandQuadrature, "DIG. HC = f(F1,F2,tc)", {"1000", "3000", "1000", "500"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CalcoloPress, ClippedBandNoisy, "DIG. C = f(F1,F2,tc,s/n,rc)",
                  {"1000", "3000", "1000", "500", "0", "1", "1"})
    ->Unit(benchmark::kMillisecond);

// The noisy curve's computation alone, 10,000 re-seeds and draws included.
struct NoSurface : common::Surface {
    void do_clear() override {}
    void do_point(float x, float y, common::Colour) override { benchmark::DoNotOptimize(x + y); }
    void do_line(float, float, float, float, common::Colour) override {}
    void do_circle(float, float, float, common::Colour) override {}
};

void BM_NoisyCurveComputation(benchmark::State& state) {
    const common::CorrelationValues values{.frequenza1 = 1000, .frequenza2 = 3000, .fondoscala = 1000, .ritardo = 500,
                                           .snringresso = 0, .costantetempo = 1, .scalay = 1};
    NoSurface surface;
    for (auto _ : state)
        common::plot_correlation_curve(CorrelationCurve::ClippedBandNoisy, values, surface, common::palette::red,
                                       common::platform_random());
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_NoisyCurveComputation)->Unit(benchmark::kMillisecond);

}  // namespace
