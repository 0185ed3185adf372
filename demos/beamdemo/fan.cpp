/*
 * Draws a fan of 36 beams that reuse one cached sweep of line-array samples, each beam turned to
 * its own bearing. Drawing can be done in slices of samples, so a paced canvas shows all beams
 * growing together.
 */
#include "demos/beamdemo/fan.h"

#include <algorithm>

#include "common/polar_grid.h"
#include "demos/beamdemo/line_array.h"

namespace beamdemo {

// Beam 0 gives 35 and beam 35 gives 385, in steps of 10.
double fan_bearing(int beam) { return 35 + 10 * beam; }

void draw_fan_samples(common::Surface& s, std::size_t first, std::size_t last) {
    const auto samples = beam_samples();
    // `last` is clamped to the sample count, so a slice past the end draws only what exists. A
    // `first` at or beyond `last` draws nothing.
    last = std::min(last, samples.size());
    for (std::size_t i = first; i < last; ++i)
        for (int beam = 0; beam < kFanBeams; ++beam)
            draw_beam_circle(s, samples[i], fan_bearing(beam), common::palette::foreground);
}

void draw_fan_beams(common::Surface& s) {
    draw_fan_samples(s, 0, beam_samples().size());
    common::draw_polar_axes(s);
}

void draw_fan(common::Surface& s) {
    common::draw_polar_grid(s, common::PolarDecoration::rings);
    draw_fan_beams(s);
}

}  // namespace beamdemo
