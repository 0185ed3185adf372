#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "common/surface.h"

namespace beamdemo {

// Pattern of the 20-element line array (spacing 0.028 m, 27321 Hz, half a
// wavelength apart) at t degrees off the beam axis, with 3.14 for pi:
// s = sin(3.14·t/180), u1 = N·3.14·d·f/1530·s + 0.000001,
// u2 = 3.14·d·f/1530·s + 0.000001, D = |sin u1 / (N·sin u2)|.
double line_array_pattern(double t);

// One sample of a beam sweep: the angle off the axis and its pattern value.
struct BeamSample {
    double t, d;
};

// The sweep's samples, worked out once: t from −90 in accumulated steps of
// 0.01 up to 89.99 (18000 samples).
std::span<const BeamSample> beam_samples();

// The circle of one sample of the beam at `bearing` degrees: radius 6 at
// bearing b + t and 3000·D from the centre.
void draw_beam_circle(common::Surface& s, const BeamSample& sample, double bearing, common::Colour c);

}  // namespace beamdemo
