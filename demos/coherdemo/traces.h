#pragma once
#include <cstddef>
#include <span>

#include "common/surface.h"

namespace coherdemo {

// The test waveform's vertical displacement in twips, positive upward:
// w(i) = (10·sin(i/10) + 10·sin(i/30) + 10·sin(i/5))·sin(i/100) and
// h(i) = 420000·sin(w(i)/10000).
double trace_displacement(double i);

struct TraceSample {
    double i, h;
};

// The samples of one pass, worked out once: i from 1 in accumulated steps of
// 0.1 up to 499.9 (4990 samples).
std::span<const TraceSample> trace_samples();

// The red reference trace's baseline, twips from the top.
inline constexpr double kReferenceBaseline = 4200;

// Samples [first, last) of the three traces, for each sample three circles
// of radius 4 in this order: red at (3000 + 18.4·i, 4200 − h), blue at
// (3000 + 18.4·i, b1 − h), black at (3500 + 19.8·i, b2 − h). b1 and b2 are
// the two scroll bars' values, read once per pass.
void draw_trace_samples(common::Surface& s, double b1, double b2, std::size_t first, std::size_t last);

// One whole pass: clears, then every sample of the three traces.
void draw_traces(common::Surface& s, double b1, double b2);

}  // namespace coherdemo
