#pragma once
#include "common/surface.h"

namespace suite {

// The graph frame of the Doppler and distance calculators: the half dotted
// grid panel at (500, 6000) with its left and bottom axes.
void draw_half_panel_graph(common::Surface& s);

// A blue curve point, left out when single precision cannot hold one of its
// coordinates (it would lie far off the window, or is not a number).
void plot_curve_point(common::Surface& s, double x, double y);

}  // namespace suite
