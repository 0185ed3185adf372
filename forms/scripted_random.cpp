/*
 * Hands out queued draws first in, first out, then falls back to the generator.
 */
#include "forms/scripted_random.h"

#include <algorithm>
#include <cmath>

namespace forms {

void ScriptedDraws::queue(float value) {
    // NaN gives 0. A value of 1.5 clamps to the largest step below 1, and -0.2 gives 0.
    const float steps = std::isnan(value) ? 0.0f : std::floor(value * 0x1p24f);
    queued_.push_back(std::clamp(steps, 0.0f, 0x1p24f - 1) * 0x1p-24f);
}

float ScriptedDraws::next() {
    if (queued_.empty()) return fallback_.next();
    const float v = queued_.front();
    queued_.pop_front();
    return v;
}

}  // namespace forms
