#pragma once
#include <cstddef>

#include "common/surface.h"

namespace beamdemo {

// The fan of preformed beams: 36 beams at bearings 35, 45, … 385 degrees,
// so their main lobes lie at 5°, 15°, … 355°.
inline constexpr int kFanBeams = 36;
double fan_bearing(int beam);

// Samples [first, last) of the sweep for all 36 beams together: for each
// sample in ascending t, one circle per beam in the foreground colour. Drawn
// in pieces, the beams grow together, each clockwise from its left end.
void draw_fan_samples(common::Surface& s, std::size_t first, std::size_t last);

// What "Avvio" draws over its frame: every sample of the fan, then the two
// red axes again. The window paces it, so that the fan is seen growing.
void draw_fan_beams(common::Surface& s);

// "Avvio" whole, clearing nothing: the frame with rings, then the beams.
void draw_fan(common::Surface& s);

}  // namespace beamdemo
