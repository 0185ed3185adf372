/*
 * Holds the two correlation formulas: the clipped arcsine law, and rho from an S/N given in dB.
 */
#include "common/correlation.h"

#include <cmath>

namespace common {

double arcsine_law(double rho, double epsilon) { return 2 / 3.14 * std::atan(rho / (std::sqrt(1 - rho * rho) + epsilon)); }

std::optional<double> correlation_from_snr(double snr_db) {
    const double amplitude = std::pow(10.0, snr_db / 20);
    const double r = amplitude * amplitude;
    const double inverse = 1 / r;
    // At 20 dB: amplitude 10, R = 100, rho = 1/(0.01 + 1) ≈ 0.990.
    if (!std::isfinite(r) || !std::isfinite(inverse)) return std::nullopt;
    return 1 / (inverse + 1);
}

}  // namespace common
