/*
 * Gives the wavelength of a kHz frequency and sinc, with the zero handled.
 */
#include "common/sound.h"

#include <cmath>

namespace common {

double wavelength(double f_khz) { return 1.53 / f_khz; }

double sinc(double x) { return x == 0.0 ? 1.0 : std::sin(x) / x; }

}  // namespace common
