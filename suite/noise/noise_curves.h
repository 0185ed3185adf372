#pragma once
#include "common/frames.h"
#include "common/noise_levels.h"
#include "common/stepped_loop.h"

namespace suite {

// The reference-curve figure of a noise level: the log-frequency frame, then
// for f from 0.1 to 100 kHz in steps of 0.001 the fall at `slope` dB an
// octave, worked out once per frequency, and one point per row of `rows` at
// y = 6600 - twips_per_db * level(row.value, fall), in the row's colour.
// The surface keeps its own type, so a window's canvas plots each point
// inline.
template <class Surface, class Rows, class Level>
void draw_noise_curves(Surface& s, double slope, double twips_per_db, const Rows& rows, Level level) {
    common::draw_log_frequency_frame(s);
    common::stepped_loop(0.1, 100, 0.001, [&](double f) {
        const double x = common::log_frequency_x(f);
        const double fall = common::octave_fall(f, slope);
        for (const auto& row : rows) s.point(x, 6600 - twips_per_db * level(row.value, fall), row.colour);
    });
}

}  // namespace suite
