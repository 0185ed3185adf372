#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "common/erf_by_rectangles.h"
#include "demos/rocalc/roc_questions.h"

namespace {

// The limits |q − √d|/√2 of every 100th step of the d scan at q = 2.33: a
// hundredth of the 300,001 sums the scan may need.
const std::vector<double>& d_scan_limits() {
    static const std::vector<double> limits = [] {
        std::vector<double> v;
        int step = 0;
        for (double d = 0; d <= 30; d += 0.0001)
            if (step++ % 100 == 0) v.push_back(std::fabs(2.33 - std::sqrt(d)) / std::sqrt(2.0));
        return v;
    }();
    return limits;
}

// The sums as written: every one from x = 0, up to 3,900 terms each.
void BM_DScanSliceDirectSums(benchmark::State& state) {
    for (auto _ : state)
        for (double L : d_scan_limits()) benchmark::DoNotOptimize(common::erf_by_rectangles(L, 0.001, 3.14159));
    state.SetItemsProcessed(state.iterations() * static_cast<long>(d_scan_limits().size()));
}
BENCHMARK(BM_DScanSliceDirectSums)->Unit(benchmark::kMillisecond);

// The same sums read from the table of running sums.
void BM_DScanSliceTable(benchmark::State& state) {
    const common::RectangleRule rule(0.001, 3.14159);
    for (auto _ : state)
        for (double L : d_scan_limits()) benchmark::DoNotOptimize(rule.erf(L));
    state.SetItemsProcessed(state.iterations() * static_cast<long>(d_scan_limits().size()));
}
BENCHMARK(BM_DScanSliceTable)->Unit(benchmark::kMicrosecond);

// The table of running sums of each step, built once, on the first question
// that needs it: what the first question of its kind adds to its answer.
void BM_RunningSumTable(benchmark::State& state, double dx) {
    for (auto _ : state) benchmark::DoNotOptimize(common::RectangleSums(dx));
}
BENCHMARK_CAPTURE(BM_RunningSumTable, Step0_001, 0.001)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RunningSumTable, Step0_0001, 0.0001)->Unit(benchmark::kMillisecond);

// The three questions whole, at q = 2.33; the d question with a p(D) the
// scan never exceeds runs all 300,001 steps.
void BM_Question(benchmark::State& state, int question, const char* text) {
    rocalc::RocValues threshold;
    rocalc::find_threshold(threshold, "1", '.');
    for (auto _ : state) {
        rocalc::RocValues v = threshold;
        switch (question) {
            case 1: benchmark::DoNotOptimize(rocalc::find_threshold(v, text, '.')); break;
            case 2: benchmark::DoNotOptimize(rocalc::find_detection_index(v, text, '.')); break;
            default: benchmark::DoNotOptimize(rocalc::evaluate_detection_probability(v, text, '.'));
        }
    }
}
BENCHMARK_CAPTURE(BM_Question, ThresholdWholeScan, 1, "0.1")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Question, DetectionIndexWholeScan, 2, "100")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Question, DetectionProbability, 3, "40")->Unit(benchmark::kMicrosecond);

}  // namespace
