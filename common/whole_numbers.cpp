/*
 * Turns doubles into whole values: floor as a double, and nearest-integer rounding with NaN and
 * out-of-range results settled before the int cast.
 */
#include "common/whole_numbers.h"

#include <climits>
#include <cmath>

namespace common {

double whole_part(double value) { return std::floor(value); }

int store_rounded(double value) {
    if (std::isnan(value)) return 0;
    const double r = std::nearbyint(value);
    if (r >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (r <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(r);
}

}  // namespace common
