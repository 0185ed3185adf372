#pragma once

namespace common {

// Speed of sound in sea water, m/s; 1.53 where frequencies are in kHz.
inline constexpr double sound_speed = 1530.0;

// Wavelength in metres of a frequency in kHz: 1.53 / F.
double wavelength(double f_khz);

// sin(x)/x, with its limit 1 at x = 0.
double sinc(double x);

}  // namespace common
