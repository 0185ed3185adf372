#include <benchmark/benchmark.h>

#include "bench/demos/simulated_curve_runs.h"
#include "common/random_source.h"
#include "demos/corrsim/simulated_correlation.h"

namespace {

// The simulated curve, 241 S values of N + 1 samples of 15 draws each:
// about 72 million draws for N = 20,000 and 723 million for N = 200,000.
// Arguments: N and the number of worker threads (0: one per core).
void BM_SimulatedCurve(benchmark::State& state) {
    const int samples = static_cast<int>(state.range(0));
    const unsigned workers = static_cast<unsigned>(state.range(1));
    double last_p = 0;
    for (auto _ : state)
        corrsim::simulate_curve(samples, 100, corrsim::clock_seeded_generators(common::platform_random()), workers,
                                [&](const corrsim::SimulatedPoint& p) {
                                    last_p = p.p;
                                    return true;
                                });
    benchmark::DoNotOptimize(last_p);
    state.SetItemsProcessed(state.iterations() * 241 * (samples + 1) * 15);
}
BENCHMARK(BM_SimulatedCurve)->Apply(simulated_curve_runs);

}  // namespace
