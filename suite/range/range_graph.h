#pragma once
#include "common/frames.h"
#include "common/surface.h"

namespace suite {

// The graph of a detection-range calculator: the full dotted panel with its
// top left corner at (left, top), a left and a bottom axis, range across and
// loss upward from the bottom line.
struct RangeGraph {
    double left, top;
    double twips_per_km, twips_per_db;

    double bottom() const { return top + common::kFullPanel.height; }
    double x(double range_km) const { return left + twips_per_km * range_km; }
    double y(double loss_db) const { return bottom() - twips_per_db * loss_db; }
};

// The panel, then the left axis and the bottom axis, in the foreground colour.
void draw_frame(common::Surface& s, const RangeGraph& graph);

// The red circle that marks the solution on the graph.
void mark_solution(common::Surface& s, double x, double y);

}  // namespace suite
