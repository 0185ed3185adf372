#pragma once
#include <deque>

#include "common/random_source.h"

namespace forms {

// Draws that a script decides: queued values come out first, in order; with
// none queued, draws come from a generator with a fixed start, so a window
// under the driver draws the same sequence on every run.
class ScriptedDraws final : public common::UniformSource {
public:
    // A value in [0, 1), kept to a whole number of 2^-24 steps as every draw.
    void queue(float value);
    float next() override;
    void mix_in(double seed) override { fallback_.mix_in(seed); }

private:
    std::deque<float> queued_;
    common::MixingGenerator fallback_;
};

// A clock that shows what it was set to.
class SetClock final : public common::Clock {
public:
    void set(double seconds) { seconds_ = seconds; }
    double seconds_since_midnight() override { return seconds_; }

private:
    double seconds_ = 0;
};

}  // namespace forms
