#include "suite/directivity/pattern_window.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/frames.h"
#include "common/key_filter.h"
#include "suite/directivity/directivity_controls.h"

namespace suite {
namespace {

using forms::ControlSpec;

std::vector<ControlSpec> pattern_controls(const PatternLayout& p) {
    const auto result_caption = [](const char* name, Place at, std::string_view caption) {
        return ControlSpec{.kind = forms::Kind::Label, .name = name, .left = at.left, .top = at.top, .width = 3495,
                           .height = 495, .caption = caption, .word_wrap = true};
    };
    const auto label = [](const char* name, Place at, std::string_view caption, forms::FontSpec font = kWindowFont,
                          common::Colour fore = forms::kDefaultColour) {
        return text_label(name, at.left, at.top, caption, font, fore);
    };
    ControlSpec angle_axis_end = label("Label11", p.label11, "100°", kAxisFont);
    angle_axis_end.transparent = true;
    return {
        entry_box("Text1", p.text1.left, p.text1.top),
        entry_box("Text2", p.text2.left, p.text2.top),
        calcolo_button(p.command1.left, p.command1.top),
        label("Label5", p.label5, "Impostazione dati:", kLargeFont),
        label("Label1", p.label1, "Freq. KHz"),
        label("Label6", p.label6, p.label6_caption),
        label("Label2", p.label2, "Larghezza completa del lobo", kWindowFont, common::palette::red),
        result_caption("Label4", p.label4, p.label4_caption),
        result_label("Label3", p.label3.left, p.label3.top),
        result_caption("Label8", p.label8, p.label8_caption),
        result_label("Label9", p.label9.left, p.label9.top),
        label("Label7", p.label7, "(DI) Guadagno di direttività  in dB"),
        result_label("Label10", p.label10.left, p.label10.top),
        label("Label12", p.plus_one, "+ 1", kAxisFont),
        label(p.zero_name, p.zero, "0", kAxisFont),
        label(p.minus_one_name, p.minus_one, "- 1", kAxisFont),
        angle_axis_end,
        label("Label16", p.label16, p.label16_caption, kDefaultFont),
        worked_example(p.label15.left, p.label15.top, p.example),
        emblem_picture(),
    };
}

struct GraphPoint {
    float x, y;
};

GraphPoint graph_point(double theta_deg, double r) {
    return {static_cast<float>(500 + 64.4 * theta_deg), static_cast<float>(2740 - 2240 * r)};
}

}  // namespace

PatternWindow::PatternWindow(const forms::FormSpec& description, const PatternLayout& layout)
    : Form(description, pattern_controls(layout)) {
    filter_numeric({"Text1", "Text2"}, common::kSuiteDigits);
    control<forms::Button>("Command1").on_click = [this] { dircalc(); };
}

void PatternWindow::draw_frame() {
    common::draw_dot_grid(canvas(), 500, 500, common::kFullPanel);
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
