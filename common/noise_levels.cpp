#include "common/noise_levels.h"

#include <cmath>

namespace common {

double octave_fall(double f_khz, double slope_db_per_octave) {
    const double s = 20 * std::log10(2.0);  // the rise of 20 log10 f over one octave
    return 20 * std::log10(std::pow(f_khz, slope_db_per_octave / s));
}

}  // namespace common
