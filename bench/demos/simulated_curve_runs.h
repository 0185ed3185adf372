#pragma once
#include <benchmark/benchmark.h>

// The runs of the simulated curve that its figures are given for: 20,000 and
// 200,000 samples, each on 1, 2 and all usable cores (0), three times each.
inline void simulated_curve_runs(benchmark::internal::Benchmark* b) {
    b->ArgNames({"samples", "workers"});
    for (long samples : {20000L, 200000L})
        for (long workers : {1L, 2L, 0L}) b->Args({samples, workers});
    b->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);
}
