#pragma once
#include <optional>

#include "common/random_source.h"
#include "common/surface.h"

namespace common {

// What the correlation window's last "Convalida dati" stored, read by its
// curves: frequencies in Hz, times in µs, angles in degrees, the base in m,
// the S/N in dB, the time constant in s.
struct CorrelationValues {
    double frequenza = 0;         // F of the low-pass processes
    double frequenza1 = 0;        // lower band edge F1
    double frequenza2 = 0;        // upper band edge F2
    double fondoscala = 0;        // delay at the right edge of the plot
    double ritardo = 0;           // delay tc at which the delay curves peak
    double fondoscalaangolo = 0;  // bearing at the right edge of the plot
    double brq = 0;               // bearing of the source
    double base = 0;              // hydrophone base d
    double snringresso = 0;       // input S/N
    double costantetempo = 0;     // integration time constant RC
    double scalay = 0;            // y scale factor of the noisy curve
};

// The eight correlation curves, in the order of the process list.
enum class CorrelationCurve {
    AnalogLowPass,          // "ANAL. C = f(F,tc)"
    AnalogBand,             // "ANAL. C = f(F1,F2,tc)"
    AnalogLowPassBearing,   // "ANAL. C = f(F,b°,d)"
    AnalogBandBearing,      // "ANAL. C = f(F1,F2,b°,d)"
    ClippedLowPass,         // "DIG. C = f(F,tc)"
    ClippedBand,            // "DIG. C = f(F1,F2,tc)"
    ClippedBandNoisy,       // "DIG. C = f(F1,F2,tc,s/n,rc)"
    ClippedBandQuadrature,  // "DIG. HC = f(F1,F2,tc)"
};

// Draws one curve as single points in `colour` on the 6440 x 4480 panel at
// the surface's top left: 10000 samples of the delay (from 1E-7 µs in steps
// of a ten-thousandth of the full scale, up to but not including it) or of
// the bearing, each at x = 6440·sample/full scale and y = 2240 − 2240·C.
// A zero in a value the curve cannot do without, or a formula undefined for
// the values, ends it before the first point; a bearing delay of exactly 0 or
// a point that is not finite ends it where it stands. Points too far off to
// be seen on any screen are not drawn. Only the noisy curve draws from
// `random`: it re-seeds from the clock and draws once for every point.
void plot_correlation_curve(CorrelationCurve curve, const CorrelationValues& values, Surface& surface, Colour colour,
                            RandomSource random);

// The output deviation of the RC-integrated clipped correlator, in single
// precision: (2/3.14)/sqrt((6/7)·4·RC·(F2 − F1)); none where RC·(F2 − F1) is
// not above 0 or the deviation leaves the single-precision range.
std::optional<float> clipped_output_deviation(double rc, double f1, double f2);

// A noise sample of whole thousandths from −1 to +1 out of a uniform draw u:
// (Int(u·2001) − 1000)/1000.
float noise_thousandths(float u);

}  // namespace common
