#pragma once
#include <cmath>

#include "common/surface.h"

namespace common {

// The polar frame: centre (6000, 4000) twips, outer radius 3000, bearings in
// degrees clockwise from straight up.
inline constexpr double kPolarCentreX = 6000;
inline constexpr double kPolarCentreY = 4000;
inline constexpr double kPolarRadius = 3000;

// Degrees to radians on the polar plots.
inline constexpr double kDegreesToRadians = 0.017453293;

enum class PolarDecoration {
    rings,    // ten rings of single black points, radii 300 to 3000
    outline,  // one circle of radius 3000 in the foreground colour
};

// The frame without clearing: 37 black spokes every 10°, the decoration, then
// the two red axes.
void draw_polar_grid(Surface& s, PolarDecoration decoration);

// The two red axes through the centre, vertical first.
void draw_polar_axes(Surface& s);

// A circle of the given radius at 3000·D from the centre in the direction
// alpha (radians, counter-clockwise from the right-hand axis):
// (6000 + 3000·D·cos alpha, 4000 − 3000·D·sin alpha).
inline void draw_polar_circle(Surface& s, double alpha, double d, float radius, Colour c) {
    s.circle(kPolarCentreX + kPolarRadius * d * std::cos(alpha), kPolarCentreY - kPolarRadius * d * std::sin(alpha), radius, c);
}

}  // namespace common
