#include "common/polar_grid.h"

#include <cmath>

namespace common {

// Spoke i ends at 3000·cos φ across and 3000·cos φ·tan φ up, φ = 90° − i.
void draw_polar_spokes(Surface& s) {
    for (int i = 0; i <= 360; i += 10) {
        const double phi = (90 - i) * kDegreesToRadians;
        const double a = kPolarRadius * std::cos(phi);
        const double b = a * std::tan(phi);
        s.line(kPolarCentreX, kPolarCentreY, kPolarCentreX + a, kPolarCentreY - b, palette::black);
    }
}

void draw_polar_axes(Surface& s) {
    s.line(kPolarCentreX, kPolarCentreY + kPolarRadius, kPolarCentreX, kPolarCentreY - kPolarRadius, palette::red);
    s.line(kPolarCentreX - kPolarRadius, kPolarCentreY, kPolarCentreX + kPolarRadius, kPolarCentreY, palette::red);
}

}  // namespace common
