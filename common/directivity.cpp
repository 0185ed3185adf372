#include "common/directivity.h"

#include <cmath>

#include "common/chebyshev_interpolant.h"
#include "common/directivity_integral.h"
#include "common/sound.h"
#include "common/stepped_loop.h"

namespace common {

double aperture_directivity_index(double area_m2, double wavelength_m) {
    return 10 * std::log10(12.56 * area_m2 / (wavelength_m * wavelength_m));
}

double line_directivity_index(double length_m, double wavelength_m) {
    return 10 * std::log10(2 * length_m / wavelength_m);
}

double continuous_line_pattern(double length_m, double wavelength_m, double theta_deg) {
    return sinc(std::sin(theta_deg * (3.14159 / 180)) * ((length_m * 3.14159) / wavelength_m));
}

namespace {

// The most interpolation points worth their sums: past them the pattern's
// 1000 angles take the sums themselves.
constexpr int kMostInterpolationPoints = 400;

// Interpolation points that leave out no Chebyshev coefficient of 1e-17 or
// more on an interval of half width h: the sum is Σ c·cos(t − x·sin t) with
// Σ|c| < 1.001 and sin t in [0, 1], so its n-th coefficient is at most
// 2·1.001·|J_n(h)| <= 2.002·(h/2)^n/n!. Zero when more than
// kMostInterpolationPoints would be needed.
int interpolation_points(double half_width) {
    double bound = 2.002;
    for (int n = 0; n < kMostInterpolationPoints; ++n) {
        if (bound < 1e-17) return n + 1;
        bound *= (half_width / 2) / (n + 1);
    }
    return 0;
}

}  // namespace

std::function<double(double theta_deg)> circular_piston_pattern(double diameter_m, double wavelength_m) {
    const double aperture = (diameter_m * 3.14159) / wavelength_m;
    std::function<double(double)> j1 = j1_by_rectangles;
    // From 0° to 180° the integral's argument runs between 0 and the aperture.
    const double half_width = std::abs(aperture) / 2;
    if (const int points = interpolation_points(half_width); half_width > 0 && points > 0)
        j1 = ChebyshevInterpolant(aperture / 2, half_width, points, j1_by_rectangles);
    return [aperture, j1](double theta_deg) {
        const double s = j1(aperture * std::sin((theta_deg * 3.14159) / 180));
        return 2 * s / (aperture * std::sin(theta_deg * (3.14159 / 180)));
    };
}

std::optional<BeamPattern> sample_beam_pattern(const std::function<double(double theta_deg)>& pattern) {
    BeamPattern sampled;
    bool finite = true;
    stepped_loop(0.1, 100.0, 0.1, [&](double theta) {
        if (!finite) return;
        const double r = pattern(theta);
        finite = std::isfinite(r);
        if (r > 0.68 && r < 0.707) sampled.angle_3db = theta;
        if (r > 0.48 && r < 0.5) sampled.angle_6db = theta;
        sampled.points.push_back({theta, r});
    });
    if (!finite) return std::nullopt;
    return sampled;
}

}  // namespace common
