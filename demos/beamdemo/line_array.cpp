/*
 * Evaluates the 20-element line-array pattern, caches one sweep of it from −90° to 89.99°, and
 * draws a sample as a small circle at a beam's bearing on the polar frame. The pointing and fan
 * drawings both go through these three functions.
 */
#include "demos/beamdemo/line_array.h"

#include <cmath>
#include <vector>

#include "common/polar_grid.h"
#include "common/sound.h"
#include "common/stepped_loop.h"

namespace beamdemo {
namespace {

constexpr double kElements = 20;
constexpr double kSpacing = 0.028;      // m
constexpr double kFrequency = 27321;    // Hz
constexpr double kSteeringOffset = 0;   // degrees
constexpr double kPi = 3.14;

}  // namespace

double line_array_pattern(double t) {
    const double s = std::sin(kPi * (t - kSteeringOffset) / 180);
    // The tiny offsets keep u2, and so the denominator's sine, from being exactly zero on the beam
    // axis.
    const double u1 = kElements * kPi * kSpacing * kFrequency / common::sound_speed * s + 0.000001;
    const double u2 = kPi * kSpacing * kFrequency / common::sound_speed * s + 0.000001;
    return std::fabs(std::sin(u1) / (kElements * std::sin(u2)));
}

std::span<const BeamSample> beam_samples() {
    // The lambda runs once, on the first call, and the static vector then backs every span
    // returned for the rest of the program.
    static const std::vector<BeamSample> samples = [] {
        std::vector<BeamSample> v;
        common::stepped_loop(-90, 90, 0.01, [&](double t) { v.push_back({t, line_array_pattern(t)}); });
        return v;
    }();
    return samples;
}

void draw_beam_circle(common::Surface& s, const BeamSample& sample, double bearing, common::Colour c) {
    // The bearing in degrees is 90 − t − bearing before it is converted to radians for the polar
    // circle.
    common::draw_polar_circle(s, (90 - sample.t - bearing) * common::kDegreesToRadians, sample.d, 6, c);
}

}  // namespace beamdemo
