/*
 * Evaluates Thorp's absorption in dB/km and the spreading and one-way losses in dB, the one-way
 * loss adding alpha·R to the same K log10 R + 60 term.
 */
#include "common/propagation.h"

#include <cmath>

namespace common {

double thorp_absorption(double f_khz, double constant_term) {
    const double f2 = f_khz * f_khz;
    return 0.1 * f2 / (1 + f2) + 40 * f2 / (4100 + f2) + 2.75 * f2 / 10000 + constant_term;
}

double spreading_loss(double range_km, double k) { return k * std::log10(range_km) + 60; }

double propagation_loss(double range_km, double k, double alpha) {
    return alpha * range_km + k * std::log10(range_km) + 60;
}

}  // namespace common
