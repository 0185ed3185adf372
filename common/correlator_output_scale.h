#pragma once

// The scale that ties a one-bit correlator's RC integrator to the bar display
// and to the normalised correlation reading.
//
// A beam adds its coincidences, 0 to 4 per sample (2 on average for noise, 4
// for full correlation), into acc·alfa + input with alfa = 1 − 1/(7000·RC),
// so it settles near 2/(1 − alfa) ≈ 14000·RC on noise and 28000·RC on full
// correlation. A bias is taken off (1200 at RC 0.1), then the display value is
// v = 3.1 − output/G with the video gain divisor G (750 at RC 0.1); a bar's top
// stands at y = 1500·v + 60 twips, so a smaller v is a taller bar. The reading
// (acc)/K − 1.335 with K = 10480·RC is about 0 on noise and 1.335 on full
// correlation.
namespace common::correlator_output_scale {

// Display value of an output with no target and no bias, the bottom of the bars.
inline constexpr double kDisplayBaseline = 3.1;
// Baseline of the sinc interpolation around the cursor.
inline constexpr double kSincBaseline = 2.8;
// The video gain divisor of RC 0.1, the scale every gain is measured against.
inline constexpr float kGainAtRc01 = 750;
// The bias while no integration set has been applied: 1.25 units of RC 0.1.
inline constexpr float kBiasBeforeAnySet = 1310;
// The reading unit of RC 0.1.
inline constexpr double kReadingUnitAtRc01 = 1048;

// The reading unit K = 10480·RC, in single precision (1048 at RC 0.1).
inline float reading_unit(float rc) { return static_cast<float>(rc * 10480.0); }

// The normalised reading of an output less its bias: output/K + bias/K − 1.335.
inline double normalised_reading(double output, double bias, double unit) {
    return output / unit + bias / unit - 1.335;
}

// A reading held to 0 .. 1.34 before it becomes an S/N.
inline double clamped_reading(double r) { return r < 0 ? 0 : (r > 1.34 ? 1.34 : r); }

// The display value of an output: 3.1 − output/G, in single precision.
inline float display_value(float output, float gain) {
    return static_cast<float>(kDisplayBaseline - static_cast<double>(output) / gain);
}

// The clamp of every display value: below 0.97 it becomes 0.97, above 3.16 it
// becomes 3.1, between 3.1 and 3.16 it stays; compared in single precision.
inline float clamp_display_value(float v) {
    if (v < 0.97f) v = 0.97f;
    if (v > 3.16f) v = 3.1f;
    return v;
}

// The clamp of the cells around the cursor: 0.97 to 3.1.
inline float clamp_near_cursor(float v) {
    if (v < 0.97f) v = 0.97f;
    if (v > 3.1f) v = 3.1f;
    return v;
}

}  // namespace common::correlator_output_scale
