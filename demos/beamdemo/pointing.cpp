/*
 * Steps the compensator's pointing direction, formats it for the label, and redraws the single
 * pointed beam.
 */
#include "demos/beamdemo/pointing.h"

#include "common/polar_grid.h"
#include "demos/beamdemo/line_array.h"

namespace beamdemo {

// For example, 370 becomes 371 with 1° steps or 380 with 10° steps.
std::int64_t next_direction(std::int64_t direzione, bool one_degree_steps) { return direzione + (one_degree_steps ? 1 : 10); }

std::string direction_text(std::int64_t direzione) { return std::to_string(direzione); }

void draw_pointed_beam(common::Surface& s, std::int64_t direzione) {
    // The surface is cleared first, so only the newest beam stays visible.
    s.clear();
    common::draw_polar_grid(s, common::PolarDecoration::outline);
    const double bearing = static_cast<double>(direzione);
    for (const BeamSample& sample : beam_samples()) draw_beam_circle(s, sample, bearing, common::palette::blue);
    common::draw_polar_axes(s);
}

}  // namespace beamdemo
