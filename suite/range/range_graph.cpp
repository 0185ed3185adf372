/*
 * Draws what every range graph shares: the dotted panel with its two axes, and the solution's red
 * circle.
 */
#include "suite/range/range_graph.h"

namespace suite {

void draw_frame(common::Surface& s, const RangeGraph& graph) {
    common::draw_dot_grid(s, graph.left, graph.top, common::kFullPanel);
    s.line(graph.left, graph.top, graph.left, graph.bottom());
    // The bottom axis runs 160 twips past the panel.
    s.line(graph.left, graph.bottom(), graph.left + common::kFullPanel.width + 160, graph.bottom());
}

void mark_solution(common::Surface& s, double x, double y) { s.circle(x, y, 100, common::palette::red); }

}  // namespace suite
