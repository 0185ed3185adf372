#pragma once
#include <string_view>

#include "common/surface.h"

namespace arraydir {

// The divisor kk of the pattern argument chosen by the list's exact text:
// "2 IDROFONI" 200, "4 IDROFONI" 50, "8 IDROFONI" 25, "16 IDROFONI" 10,
// "32 IDROFONI" 2, any other text 10.
double hydrophone_base_divisor(std::string_view list_text);

// D = |sin u / u| with u = (t + 0.001 − 180)/kk, t the sweep angle in
// degrees (90 to 270); the offset keeps u off zero on the sweep's grid.
double hydrophone_base_pattern(double t, double kk);

// The sweep: t from 90 to 270 in accumulated steps of 0.01 (18001 samples),
// each a red circle of radius 20 at bearing t − 180 and radius 3000·D on
// the polar frame. Draws over what is there.
void draw_pattern_sweep(common::Surface& s, double kk);

// "CALCOLO": clears, draws the frame with rings, then the sweep of the
// divisor the list's text chooses.
void draw_directivity_plot(common::Surface& s, std::string_view list_text);

}  // namespace arraydir
