#include "common/polar_grid.h"

#include <cmath>

#include "common/stepped_loop.h"

namespace common {
namespace {

// Spoke i ends at 3000·cos φ across and 3000·cos φ·tan φ up, φ = 90° − i.
void draw_spokes(Surface& s) {
    for (int i = 0; i <= 360; i += 10) {
        const double phi = (90 - i) * kDegreesToRadians;
        const double a = kPolarRadius * std::cos(phi);
        const double b = a * std::tan(phi);
        s.line(kPolarCentreX, kPolarCentreY, kPolarCentreX + a, kPolarCentreY - b, palette::black);
    }
}

// Each ring is traced from left to right, lower and upper halves together,
// x advancing by an accumulated 0.1 twip.
void draw_rings(Surface& s) {
    for (int n = 1; n <= 10; ++n) {
        const double r = 300.0 * n;
        stepped_loop(-r, r, 0.1, [&](double x) {
            const double y = std::sqrt(std::fabs(r * r - x * x));
            s.point(kPolarCentreX + x, kPolarCentreY + y, palette::black);
            s.point(kPolarCentreX + x, kPolarCentreY - y, palette::black);
        });
    }
}

}  // namespace

void draw_polar_axes(Surface& s) {
    s.line(kPolarCentreX, kPolarCentreY + kPolarRadius, kPolarCentreX, kPolarCentreY - kPolarRadius, palette::red);
    s.line(kPolarCentreX - kPolarRadius, kPolarCentreY, kPolarCentreX + kPolarRadius, kPolarCentreY, palette::red);
}

void draw_polar_grid(Surface& s, PolarDecoration decoration) {
    draw_spokes(s);
    if (decoration == PolarDecoration::rings)
        draw_rings(s);
    else
        s.circle(kPolarCentreX, kPolarCentreY, kPolarRadius);
    draw_polar_axes(s);
}

}  // namespace common
