#include <benchmark/benchmark.h>

#include "common/directivity.h"
#include "common/sound.h"

namespace {

// The pattern of a press of "Calcolo" on the circular transducer: 1000
// angles, each with its rectangle-rule integral of 3141 cosines (F in kHz,
// D in m as arguments). One frame of a 60 Hz screen is 16.7 ms.
void BM_CircularPistonPattern(benchmark::State& state, double f, double d) {
    const double lambda = common::wavelength(f);
    for (auto _ : state) {
        auto pattern = common::sample_beam_pattern(common::circular_piston_pattern(d, lambda));
        benchmark::DoNotOptimize(pattern);
    }
}
// The worked example, and a wide aperture: every angle sums its 3141 terms,
// so both take the same time.
BENCHMARK_CAPTURE(BM_CircularPistonPattern, worked_example, 10.0, 0.5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CircularPistonPattern, wide_aperture, 100.0, 3.0)->Unit(benchmark::kMillisecond);

// The line base: 1000 values of sin u / u.
void BM_ContinuousLinePattern(benchmark::State& state) {
    const double lambda = common::wavelength(10);
    for (auto _ : state) {
        auto pattern = common::sample_beam_pattern(
            [lambda](double theta) { return common::continuous_line_pattern(1, lambda, theta); });
        benchmark::DoNotOptimize(pattern);
    }
}
BENCHMARK(BM_ContinuousLinePattern)->Unit(benchmark::kMicrosecond);

}  // namespace
