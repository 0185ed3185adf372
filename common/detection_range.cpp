/*
 * Evaluates the passive sonar formulas one by one as closed forms of their arguments, with no
 * shared state; a zero or negative product under a logarithm gives infinity or NaN.
 */
#include "common/detection_range.h"

#include <cmath>

namespace common {

// For example, F1 = 1000 and F2 = 4000 give a centre of √4,000,000 = 2000 and a width of 3000.
Band band_centre(double f1_hz, double f2_hz) { return {std::sqrt(f1_hz * f2_hz), f2_hz - f1_hz}; }

double detection_threshold(double bandwidth_hz, double detection_index, double integration_s) {
    return 5 * std::log10(bandwidth_hz * detection_index / integration_s);
}

double snr_from_detection_index(double detection_index, double bandwidth_hz, double integration_s) {
    return 5 * std::log10(detection_index / (bandwidth_hz * integration_s));
}

double passive_sonar_equation(double source_level, double directivity_index, double noise_level,
                              double detection_threshold_db, double bandwidth_hz) {
    return source_level + directivity_index - noise_level - detection_threshold_db + 10 * std::log10(bandwidth_hz);
}

}  // namespace common
