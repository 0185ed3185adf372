#pragma once
#include <cmath>

#include "common/stepped_loop.h"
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

// 37 black spokes every 10° from the centre to the outer radius.
void draw_polar_spokes(Surface& s);

// The two red axes through the centre, vertical first.
void draw_polar_axes(Surface& s);

// Ten rings of single black points, radii 300 to 3000, 660,014 points in
// all. Each ring is traced from left to right, lower and upper halves
// together, x advancing by an accumulated 0.1 twip. It takes the surface's
// own type, so that a window's surface plots each point without a call.
template <class AnySurface>
void draw_polar_rings(AnySurface& s) {
    for (int n = 1; n <= 10; ++n) {
        const double r = 300.0 * n;
        stepped_loop(-r, r, 0.1, [&](double x) {
            const double y = std::sqrt(std::fabs(r * r - x * x));
            s.point(kPolarCentreX + x, kPolarCentreY + y, palette::black);
            s.point(kPolarCentreX + x, kPolarCentreY - y, palette::black);
        });
    }
}

// The frame without clearing: the spokes, the decoration, then the axes.
template <class AnySurface>
void draw_polar_grid(AnySurface& s, PolarDecoration decoration) {
    draw_polar_spokes(s);
    if (decoration == PolarDecoration::rings)
        draw_polar_rings(s);
    else
        s.circle(kPolarCentreX, kPolarCentreY, kPolarRadius);
    draw_polar_axes(s);
}

// A circle of the given radius at 3000·D from the centre in the direction
// alpha (radians, counter-clockwise from the right-hand axis):
// (6000 + 3000·D·cos alpha, 4000 − 3000·D·sin alpha).
inline void draw_polar_circle(Surface& s, double alpha, double d, float radius, Colour c) {
    s.circle(kPolarCentreX + kPolarRadius * d * std::cos(alpha), kPolarCentreY - kPolarRadius * d * std::sin(alpha), radius, c);
}

}  // namespace common
