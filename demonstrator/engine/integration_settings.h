#pragma once
#include "demonstrator/engine/integration_sets.h"

namespace demonstrator {

// The integration state of the correlator that the operator's controls act on.
// All 0 at load; the first clock tick applies the RC 0.1 set.
struct IntegrationSettings {
    double alfa = 0;          // integration coefficient of every beam
    float costanterc = 0;     // RC in seconds
    float guadagnovideo = 0;  // video gain divisor G
    float fondo = 0;          // bias taken off every beam output

    // Writes the set's coefficient, time constant, gain and bias.
    void apply(const IntegrationSet& set);

    // "&G.video +": G / 1.1, taller bars. "G.&video -": G × 1.1. The divisor
    // stays between 750/1.1^200 and 750·1.1^200 (as reached by 200 presses
    // from 750): a press that would leave that range changes nothing.
    void raise_video_gain();
    void lower_video_gain();

    // The bias switch "&Fz": ticked, the bias is 0; released, it is the bias of
    // the set whose time constant is in force (unchanged for any other).
    void exclude_bias();
    void restore_bias();
};

// The bounds of the video gain divisor.
inline constexpr float kSmallestVideoGain = [] {
    float g = 750;
    for (int i = 0; i < 200; ++i) g = static_cast<float>(g / 1.1);
    return g;
}();
inline constexpr float kLargestVideoGain = [] {
    float g = 750;
    for (int i = 0; i < 200; ++i) g = static_cast<float>(g * 1.1);
    return g;
}();

}  // namespace demonstrator
