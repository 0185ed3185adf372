#include "common/directivity.h"

#include <cmath>
#include <vector>

#include "common/directivity_integral.h"
#include "common/parallel_for.h"
#include "common/sound.h"
#include "common/stepped_loop.h"

namespace common {

double aperture_directivity_index(double area_m2, double wavelength_m) {
    return 10 * std::log10(12.56 * area_m2 / (wavelength_m * wavelength_m));
}

double rectangle_directivity_index(double width_cm, double height_cm, double wavelength_m) {
    return 10 * std::log10(12.56 * (width_cm / 100) * (height_cm / 100) / (wavelength_m * wavelength_m));
}

double line_directivity_index(double length_m, double wavelength_m) {
    return 10 * std::log10(2 * length_m / wavelength_m);
}

double continuous_line_pattern(double length_m, double wavelength_m, double theta_deg) {
    return sinc(std::sin(theta_deg * (3.14159 / 180)) * ((length_m * 3.14159) / wavelength_m));
}

std::function<double(double theta_deg)> circular_piston_pattern(double diameter_m, double wavelength_m) {
    const double aperture = (diameter_m * 3.14159) / wavelength_m;
    return [aperture](double theta_deg) {
        const double s = j1_by_rectangles(aperture * std::sin((theta_deg * 3.14159) / 180));
        return 2 * s / (aperture * std::sin(theta_deg * (3.14159 / 180)));
    };
}

// The pattern's values at the sample angles are independent of one another,
// so they are worked out on all cores; the scan for the beam widths then
// runs in angle order, as the last angle inside each window wins.
std::optional<BeamPattern> sample_beam_pattern(const std::function<double(double theta_deg)>& pattern) {
    std::vector<double> angles;
    stepped_loop(0.1, 100.0, 0.1, [&](double theta) { angles.push_back(theta); });
    std::vector<double> values(angles.size());
    parallel_for(angles.size(), [&](std::size_t i) { values[i] = pattern(angles[i]); });

    BeamPattern sampled;
    for (std::size_t i = 0; i < angles.size(); ++i) {
        const double theta = angles[i], r = values[i];
        if (!std::isfinite(r)) return std::nullopt;
        if (r > 0.68 && r < 0.707) sampled.angle_3db = theta;
        if (r > 0.48 && r < 0.5) sampled.angle_6db = theta;
        sampled.points.push_back({theta, r});
    }
    return sampled;
}

}  // namespace common
