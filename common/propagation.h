#pragma once

namespace common {

// Thorp's absorption coefficient in dB/km of a frequency in kHz:
// 0.1 F²/(1 + F²) + 40 F²/(4100 + F²) + 2.75 F²/10000 + c. The constant term
// c is 0.003 in the propagation-loss windows and 0 in the range calculators.
double thorp_absorption(double f_khz, double constant_term);

// The two propagation laws and their spreading coefficients K.
enum class SpreadingLaw { Spherical, SphericalThenCylindrical };
constexpr double spreading_coefficient(SpreadingLaw law) { return law == SpreadingLaw::Spherical ? 20.0 : 10.0; }

// Loss by spreading over a range in km: K log10 R + 60 dB.
double spreading_loss(double range_km, double k);

// One-way loss over a range in km with absorption alpha in dB/km, summed in
// this order: alpha R + K log10 R + 60 dB.
double propagation_loss(double range_km, double k, double alpha);

}  // namespace common
