#include "common/noise_levels.h"

#include <cmath>

namespace common {

double octave_fall(double f_khz, double slope_db_per_octave) {
    const double s = 20 * std::log10(2.0);  // the rise of 20 log10 f over one octave
    return 20 * std::log10(std::pow(f_khz, slope_db_per_octave / s));
}

double sea_noise_level(double fall, double sea_state_offset) { return 55 - fall + sea_state_offset; }

double ship_noise_level(double level_at_1khz, double fall) { return level_at_1khz - fall; }

}  // namespace common
