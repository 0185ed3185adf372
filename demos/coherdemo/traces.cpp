/*
 * Computes the test waveform once into a cached sample table and draws any slice of it as three
 * offset traces. A whole pass and a partial pass go through the same drawing loop.
 */
#include "demos/coherdemo/traces.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/stepped_loop.h"

namespace coherdemo {

double trace_displacement(double i) {
    const double w = (10 * std::sin(i / 10) + 10 * std::sin(i / 30) + 10 * std::sin(i / 5)) * std::sin(i / 100);
    return 420000 * std::sin(w / 10000);
}

std::span<const TraceSample> trace_samples() {
    // The static is filled on the first call only; every later call reuses the same 4990 samples.
    static const std::vector<TraceSample> samples = [] {
        std::vector<TraceSample> v;
        common::stepped_loop(1, 500, 0.1, [&](double i) { v.push_back({i, trace_displacement(i)}); });
        return v;
    }();
    return samples;
}

void draw_trace_samples(common::Surface& s, double b1, double b2, std::size_t first, std::size_t last) {
    const auto samples = trace_samples();
    // Clamping last lets a caller ask for samples past the end; with first at or past last,
    // nothing is drawn.
    last = std::min(last, samples.size());
    for (std::size_t k = first; k < last; ++k) {
        const auto [i, h] = samples[k];
        s.circle(3000 + 18.4 * i, kReferenceBaseline - h, 4, common::palette::red);
        s.circle(3000 + 18.4 * i, b1 - h, 4, common::palette::blue);
        s.circle(3500 + 19.8 * i, b2 - h, 4, common::palette::black);
    }
}

void draw_traces(common::Surface& s, double b1, double b2) {
    s.clear();
    draw_trace_samples(s, b1, b2, 0, trace_samples().size());
}

}  // namespace coherdemo
