#include "common/correlation_curves.h"

#include <cfloat>
#include <cmath>

#include "common/correlation.h"
#include "common/sound.h"
#include "common/stepped_loop.h"
#include "common/whole_numbers.h"

namespace common {
namespace {

constexpr double kFirstSample = 1E-7;
constexpr double kSteps = 10000;
constexpr double kPlotWidth = 6440;
constexpr double kCentre = 2240;  // the line C = 0, and the height of one unit of C
constexpr double kMicroseconds = 1000000;
constexpr double kDegree = 0.01745;
constexpr double kClippedEpsilon = 1E-8;
constexpr double kNoisyEpsilon = 1E-9;

// A sweep normally takes 10000 samples; only a negative full scale far
// smaller than the first sample needs more, and it ends here instead of
// running for hours.
constexpr long kMaxSamples = 1000000;
// Twips beyond which a point lies off any screen.
constexpr double kReach = 1.0e6;

// Sweeps the counter from 1E-7 to the full scale and draws the C that
// `sample` gives for each value; a sample without a value ends the curve.
template <class Sample>
void sweep(double full_scale, Surface& s, Colour colour, Sample&& sample) {
    long taken = 0;
    stepped_loop(kFirstSample, full_scale, full_scale / kSteps, [&](double counter) {
        const std::optional<double> c = sample(counter);
        if (!c) return false;
        const double x = kPlotWidth * counter / full_scale;
        const double y = kCentre - kCentre * *c;
        if (!std::isfinite(x) || !std::isfinite(y)) return false;
        if (std::abs(x) < kReach && std::abs(y) < kReach) s.point(static_cast<float>(x), static_cast<float>(y), colour);
        return ++taken < kMaxSamples;
    });
}

// The delay curves: `c_of` gets the argument-maker of the sample, which turns
// an angular frequency ω into (t − tc)·ω/1000000.
template <class COf>
void sweep_delay(const CorrelationValues& v, Surface& s, Colour colour, COf&& c_of) {
    sweep(v.fondoscala, s, colour, [&](double t) -> std::optional<double> {
        const double lag = t - v.ritardo;
        return c_of([lag](double omega) { return lag * omega / kMicroseconds; });
    });
}

// The bearing curves: the delay between the hydrophones is
// τ = d·sin((a − BRQ)·0.01745)/1530 s, and `c_of` gets the argument-maker
// ω → ω·τ. A delay of exactly 0 ends the curve.
template <class COf>
void sweep_bearing(const CorrelationValues& v, Surface& s, Colour colour, COf&& c_of) {
    sweep(v.fondoscalaangolo, s, colour, [&](double a) -> std::optional<double> {
        const double tau = v.base * std::sin((a - v.brq) * kDegree) / sound_speed;
        if (tau == 0) return std::nullopt;
        return c_of([tau](double omega) { return omega * tau; });
    });
}

double low_pass_omega(const CorrelationValues& v) { return 6.28 * v.frequenza; }
double band_width_omega(const CorrelationValues& v) { return 6.28 * (v.frequenza2 - v.frequenza1) / 2; }
double band_centre_omega(const CorrelationValues& v) { return 6.28 * (v.frequenza1 + v.frequenza2) / 2; }

template <class Arg>
double low_pass(const CorrelationValues& v, Arg arg) {
    return sinc(arg(low_pass_omega(v)));
}

// ρ·sinc(B·τ)·cos(ω0·τ): the correlation of noise in the band F1 to F2, of
// a signal whose own correlation is ρ (1 without noise).
template <class Arg>
double band(const CorrelationValues& v, Arg arg, double rho = 1) {
    return rho * sinc(arg(band_width_omega(v))) * std::cos(arg(band_centre_omega(v)));
}

// sinc(B·τ)·sin(ω0·τ): its quadrature counterpart.
template <class Arg>
double band_quadrature(const CorrelationValues& v, Arg arg) {
    return sinc(arg(band_width_omega(v))) * std::sin(arg(band_centre_omega(v)));
}

void plot_noisy(const CorrelationValues& v, Surface& s, Colour colour, RandomSource random) {
    const std::optional<double> rho = correlation_from_snr(v.snringresso);
    const std::optional<float> sigma = clipped_output_deviation(v.costantetempo, v.frequenza1, v.frequenza2);
    if (!rho || !sigma) return;
    sweep_delay(v, s, colour, [&](auto arg) {
        const double r = band(v, arg, *rho);
        random.reseed_from_clock();
        const float n = noise_thousandths(random.uniform());
        const double c = v.scalay * (arcsine_law(r, kNoisyEpsilon) + 2.5 * n * *sigma);
        return c < -1 ? -1.0 : c;
    });
}

}  // namespace

void plot_correlation_curve(CorrelationCurve curve, const CorrelationValues& v, Surface& s, Colour colour,
                            RandomSource random) {
    const bool band_defined = v.frequenza1 != v.frequenza2;
    switch (curve) {
        case CorrelationCurve::AnalogLowPass:
            if (v.frequenza == 0) return;
            sweep_delay(v, s, colour, [&](auto arg) { return low_pass(v, arg); });
            return;
        case CorrelationCurve::AnalogBand:
            if (v.frequenza2 == 0 || v.fondoscala == 0 || !band_defined) return;
            sweep_delay(v, s, colour, [&](auto arg) { return band(v, arg); });
            return;
        case CorrelationCurve::AnalogLowPassBearing:
            if (v.frequenza == 0 || v.fondoscalaangolo == 0) return;
            sweep_bearing(v, s, colour, [&](auto arg) { return low_pass(v, arg); });
            return;
        case CorrelationCurve::AnalogBandBearing:
            if (v.frequenza1 == 0 || v.frequenza2 == 0 || v.fondoscalaangolo == 0 || !band_defined) return;
            sweep_bearing(v, s, colour, [&](auto arg) { return band(v, arg); });
            return;
        case CorrelationCurve::ClippedLowPass:
            if (v.frequenza == 0) return;
            sweep_delay(v, s, colour, [&](auto arg) { return arcsine_law(low_pass(v, arg), kClippedEpsilon); });
            return;
        case CorrelationCurve::ClippedBand:
            if (v.frequenza2 == 0 || v.fondoscala == 0 || !band_defined) return;
            sweep_delay(v, s, colour, [&](auto arg) { return arcsine_law(band(v, arg), kClippedEpsilon); });
            return;
        case CorrelationCurve::ClippedBandNoisy:
            plot_noisy(v, s, colour, random);
            return;
        case CorrelationCurve::ClippedBandQuadrature:
            if (!band_defined) return;
            sweep_delay(v, s, colour, [&](auto arg) { return arcsine_law(band_quadrature(v, arg), kClippedEpsilon); });
            return;
    }
}

std::optional<float> clipped_output_deviation(double rc, double f1, double f2) {
    const double spread = 6.0 / 7 * 4 * rc * (f2 - f1);
    if (!(spread > 0)) return std::nullopt;
    const double sigma = 2 / 3.14 / std::sqrt(spread);
    if (!(sigma <= FLT_MAX)) return std::nullopt;
    return static_cast<float>(sigma);
}

float noise_thousandths(float u) { return static_cast<float>((whole_part(u * 2001.0) - 1000) / 1000); }

}  // namespace common
