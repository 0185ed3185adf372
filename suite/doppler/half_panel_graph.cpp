/*
 * Draws the frame shared by the Doppler and distance graphs and plots their points. The frame
 * spans x 500 to 3880 and y 6000 to 8240. Both windows scale their largest value onto those 2240
 * units of height.
 */
#include "suite/doppler/half_panel_graph.h"

#include "common/frames.h"

namespace suite {

void draw_half_panel_graph(common::Surface& s) {
    common::draw_dot_grid(s, 500, 6000, common::kHalfPanel);
    s.line(500, 6000, 500, 8240);
    s.line(500, 8240, 3880, 8240);
}

void plot_curve_point(common::Surface& s, double x, double y) {
    // A double outside float's range has no defined conversion to float, so the check comes before
    // the cast.
    if (common::fits_surface(x) && common::fits_surface(y))
        s.point(static_cast<float>(x), static_cast<float>(y), common::palette::blue);
}

}  // namespace suite
