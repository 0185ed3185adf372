#pragma once
#include <cstdint>
#include <string>

#include "common/surface.h"

namespace beamdemo {

// The pointing direction after one press of "Puntamento": 1° more with the
// check box ticked, 10° more without. It accumulates without wrapping.
std::int64_t next_direction(std::int64_t direzione, bool one_degree_steps);

// The direction as the label shows it: a plain whole number («10», «370»).
std::string direction_text(std::int64_t direzione);

// "Puntamento"'s drawing: clears, draws the frame with its outline, the beam
// at bearing `direzione` in blue, then the two red axes again over it.
void draw_pointed_beam(common::Surface& s, std::int64_t direzione);

}  // namespace beamdemo
