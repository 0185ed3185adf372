#pragma once
#include <cmath>

namespace suite {

// Doppler shift in Hz of a signal of F kHz at a relative speed of V knots:
// 0.69 Hz per kHz and knot.
inline double doppler_shift(double f_khz, double v_knots) { return f_khz * (v_knots * 0.69); }

// Horizontal distance in m of a target at the sonar's depth, reached by one
// reflection from the bottom h m below at a depression angle of b degrees.
inline double reflection_distance(double h_m, double b_degrees) {
    return (h_m * 2) / std::tan((b_degrees * 3.14159) / 180);
}

}  // namespace suite
