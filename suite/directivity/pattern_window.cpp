/*
 * Holds the code shared by the circular and line directivity windows. The constructor limits Text1
 * and Text2 to digits and makes Command1 call the pure virtual dircalc. Each subclass overrides
 * dircalc to call clear_graph first and show_results last. Form_Paint only redraws the frame, and
 * graph_point maps each pattern point into the frame's coordinates.
 */
#include "suite/directivity/pattern_window.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/frames.h"
#include "common/key_filter.h"

namespace suite {
namespace {

struct GraphPoint {
    float x, y;
};

// Worked points: θ = 0 with r = 1 gives (500, 500), the grid's corner. r = 0 gives y = 2740, the
// middle axis, and r = −1 gives y = 4980, the bottom of the left axis. θ = 100 gives x = 6940.
GraphPoint graph_point(double theta_deg, double r) {
    return {static_cast<float>(500 + 64.4 * theta_deg), static_cast<float>(2740 - 2240 * r)};
}

}  // namespace

PatternWindow::PatternWindow(const forms::FormSpec& description, const std::vector<forms::ControlSpec>& controls)
    : Form(description, controls) {
    filter_numeric({"Text1", "Text2"}, common::kSuiteDigits);
    // The call in the lambda is virtual and made at click time, so the subclass's dircalc runs.
    control<forms::Button>("Command1").on_click = [this] { dircalc(); };
}

void PatternWindow::draw_frame() {
    common::draw_dot_grid(canvas(), 500, 500, common::kFullPanel);
    // The middle axis ends at x = 7100, about 102.5° at 64.4 per degree. The left axis spans r = 1
    // to r = −1.
    canvas().line(500, 2740, 7100, 2740);
    canvas().line(500, 500, 500, 4980);
}

void PatternWindow::Form_Paint() { draw_frame(); }

void PatternWindow::clear_graph() {
    canvas().clear();
    draw_frame();
}

void PatternWindow::show_results(const std::optional<common::BeamPattern>& pattern, double di, bool clip_above_one) {
    if (!pattern) return;
    std::vector<GraphPoint> points;
    for (const common::PatternPoint& p : pattern->points) {
        const GraphPoint g = graph_point(p.theta_deg, clip_above_one ? std::min(p.r, 1.0) : p.r);
        if (!std::isfinite(g.y)) return;
        points.push_back(g);
    }
    for (const GraphPoint& g : points) canvas().point(g.x, g.y, common::palette::blue);
    show_pattern("Label3", 2 * pattern->angle_3db, "###.0");
    show_pattern("Label9", 2 * pattern->angle_6db, "###.0");
    show_pattern("Label10", di, "###.#");
}

}  // namespace suite
