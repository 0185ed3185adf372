#pragma once

namespace common {

// The S/N in dB behind a normalised clipped-correlator reading r (the
// integrator in units of K less 1.335, so r/1.335 is the clipped correlation):
// θ = (r − 0.000000001)·3.14/2.67, ρ = sin θ, S/N = 20·log10(1/√|1/ρ − 1|).
// Where the expression has no value the value at a neighbouring ρ stands: at
// ρ = 0 that of the smallest normal double (about −3076 dB), at ρ = 1 that of
// the double just below 1 (about +156.5 dB). So every finite r gives a finite
// S/N.
double snr_from_clipped_correlation(double r);

}  // namespace common
