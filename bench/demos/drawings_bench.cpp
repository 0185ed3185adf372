#include <benchmark/benchmark.h>

#include "common/surface.h"
#include "demos/arraydir/hydrophone_base.h"
#include "demos/beamdemo/fan.h"
#include "demos/beamdemo/pointing.h"
#include "demos/coherdemo/traces.h"

namespace {

// Takes the primitives and keeps only a sum, so that what is measured is
// the computation of the drawings, not a canvas.
struct SummingSurface : common::Surface {
    double sum = 0;

protected:
    void do_clear() override {}
    void do_point(float x, float y, common::Colour) override { sum += x + y; }
    void do_line(float x1, float, float, float, common::Colour) override { sum += x1; }
    void do_circle(float x, float y, float, common::Colour) override { sum += x + y; }
};

void BM_Calcolo(benchmark::State& state) {
    SummingSurface s;
    for (auto _ : state) arraydir::draw_directivity_plot(s, "32 IDROFONI");
    benchmark::DoNotOptimize(s.sum);
}
BENCHMARK(BM_Calcolo)->Unit(benchmark::kMillisecond);

void BM_Puntamento(benchmark::State& state) {
    SummingSurface s;
    for (auto _ : state) beamdemo::draw_pointed_beam(s, 370);
    benchmark::DoNotOptimize(s.sum);
}
BENCHMARK(BM_Puntamento)->Unit(benchmark::kMillisecond);

// 648,000 circles, a sine and a cosine each, over the ringed frame.
void BM_Avvio(benchmark::State& state) {
    SummingSurface s;
    for (auto _ : state) beamdemo::draw_fan(s);
    benchmark::DoNotOptimize(s.sum);
}
BENCHMARK(BM_Avvio)->Unit(benchmark::kMillisecond);

void BM_CoherentPass(benchmark::State& state) {
    SummingSurface s;
    for (auto _ : state) coherdemo::draw_traces(s, 1000, 7400);
    benchmark::DoNotOptimize(s.sum);
}
BENCHMARK(BM_CoherentPass)->Unit(benchmark::kMillisecond);

}  // namespace
