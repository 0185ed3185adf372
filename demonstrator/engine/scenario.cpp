/*
 * The scenario's moving state is held in three counters. advance steps them once per processing
 * tick, and draw turns them into a picture of three Gaussian dips scaled by the video gain.
 * scenario_reading undoes draw's gain scaling to read one cell back. draw uses the counters as
 * they stand, so the picture trails advance by whatever ticks have run.
 */
#include "demonstrator/engine/scenario.h"

#include <cmath>

#include "common/correlator_output_scale.h"

namespace demonstrator {
namespace scale = common::correlator_output_scale;

void Scenario::advance(bool shown) {
    if (!shown) sbiadimento_ = 0;
    // The position starts at 0, so the first call puts the sweep's centre on cell 20 before any
    // step is added.
    if (posizione_ == 0) posizione_ = 10;
    contatore_ = contatore_ + 1;
    // contatore_/400 is a double division. Ticks 1 to 399 floor to 0 and rise, ticks 400 to 799
    // floor to 1 and fall, and so on in 400-tick bands.
    const bool falling = static_cast<long>(std::floor(contatore_ / 400)) % 2 != 0;
    posizione_ = posizione_ + 0.1 * (falling ? -1 : 1);
    // 4000 is ten bands, an even count, so the wrap to 0 keeps the next tick rising.
    if (contatore_ == 4000) contatore_ = 0;
    sbiadimento_ = sbiadimento_ + 0.05;
}

void Scenario::draw(float gain, std::span<float> video) const {
    for (std::size_t n = 0; n < video.size(); ++n) {
        const double i = static_cast<double>(n);
        const double d1 = i - 2 * posizione_, d2 = i - 200, d3 = i - 120;
        const double g1 = std::exp(-0.01 * (d1 * d1));
        const double g2 = std::exp(-0.01 * (d2 * d2));
        const double g3 = std::exp(-0.01 * (d3 * d3));
        const double ripple = 0.05 * std::sin(25 * i) * std::cos(25 * i);
        video[n] = static_cast<float>(
            (scale::kDisplayBaseline - 2 * g1 + ripple - 1.5 * g3 / (1 + 0.1 * sbiadimento_) - 0.5 * g2) * gain /
            scale::kGainAtRc01);
    }
}

double scenario_reading(float video, float gain, float fondo) {
    // Since draw gives video = (B − dips)·G/K, K/G·video is B − dips. Subtracting it from B leaves
    // the dips, which are then multiplied by K.
    const double f = (scale::kDisplayBaseline - scale::kGainAtRc01 / static_cast<double>(gain) * video) *
                     scale::kGainAtRc01;
    return scale::normalised_reading(f, fondo, scale::kReadingUnitAtRc01);
}

}  // namespace demonstrator
