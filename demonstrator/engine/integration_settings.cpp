#include "demonstrator/engine/integration_settings.h"

namespace demonstrator {
namespace {

// The divisor after a press, or the divisor unchanged when the press would
// take it out of its bounds.
float bounded_gain(float current, double pressed) {
    const float next = static_cast<float>(pressed);
    return next >= kSmallestVideoGain && next <= kLargestVideoGain ? next : current;
}

}  // namespace

void IntegrationSettings::apply(const IntegrationSet& set) {
    alfa = set.alfa;
    costanterc = set.costanterc;
    guadagnovideo = set.guadagnovideo;
    fondo = set.fondo;
}

void IntegrationSettings::raise_video_gain() { guadagnovideo = bounded_gain(guadagnovideo, guadagnovideo / 1.1); }

void IntegrationSettings::lower_video_gain() { guadagnovideo = bounded_gain(guadagnovideo, guadagnovideo * 1.1); }

void IntegrationSettings::exclude_bias() { fondo = 0; }

void IntegrationSettings::restore_bias() {
    if (const auto bias = bias_of_time_constant(costanterc)) fondo = *bias;
}

}  // namespace demonstrator
