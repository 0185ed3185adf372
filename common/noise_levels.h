#pragma once

namespace common {

// The fall of a spectrum level from 1 kHz to f kHz at a fixed slope per
// octave, slope log2 f, worked out as 20 log10 of f raised to the power
// slope / (20 log10 2). Not finite for f <= 0, nor where the power leaves the
// range of a double.
double octave_fall(double f_khz, double slope_db_per_octave);

// Sea noise falls 5 dB an octave from 55 dB re 1 uPa/sqrt(Hz) at 1 kHz.
inline constexpr double kSeaNoiseSlope = 5;

// Sea-noise spectrum level 55 - 5 log2 F + d, from the fall 5 log2 F and the
// offset d of the sea state. Inline: the reference curves work out 599,400
// levels on every repaint.
inline double sea_noise_level(double fall, double sea_state_offset) { return 55 - fall + sea_state_offset; }

// Radiated spectrum level of a ship at 1 m, K - s log2 F, from its level K at
// 1 kHz and the fall s log2 F at the slope s of the caller.
inline double ship_noise_level(double level_at_1khz, double fall) { return level_at_1khz - fall; }

}  // namespace common
