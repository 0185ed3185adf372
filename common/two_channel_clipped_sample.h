#pragma once
#include <cmath>

namespace common {

// The signal amplitude relative to the noise at an S/N in dB: 10^(S/N/20).
inline double signal_amplitude(double snr_db) { return std::pow(10.0, snr_db / 20); }

// One sample of two receivers that hear a common signal in their own noise,
// each clipped to a sign bit.
struct ClippedSample {
    int bit1, bit2;  // 1 when the channel's value is greater than 0 (0 itself gives 0)
    int agreement;   // 1 when the bits are equal, 0 when they differ
};

// The channels are noise1 + amplitude·signal and noise2 + amplitude·signal;
// the caller draws the noises and the signal by its own law.
inline ClippedSample two_channel_clipped_sample(double amplitude, double noise1, double noise2, double signal) {
    const double x1 = noise1 + amplitude * signal;
    const double x2 = noise2 + amplitude * signal;
    const int b1 = x1 > 0 ? 1 : 0;
    const int b2 = x2 > 0 ? 1 : 0;
    return {b1, b2, 1 - (b1 ^ b2)};
}

}  // namespace common
