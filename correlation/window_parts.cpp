#include "correlation/window_parts.h"

#include "correlation/correlation_window.h"

namespace correlation {
namespace {

using forms::ControlSpec;
using forms::FontSpec;
using forms::Kind;

constexpr FontSpec kControlFont{};
constexpr FontSpec kBoxFont{.bold = true};
// Frames and check boxes, like labels and buttons, keep the controls' own
// grey whatever the window's background.
constexpr common::Colour kControlBack = common::palette::button_face;

ControlSpec plot_caption(const char* name, std::string_view caption, double left, double top) {
    return {.kind = Kind::Label, .name = name, .left = left, .top = top, .width = 600, .height = 195, .caption = caption,
            .font = kControlFont, .auto_size = true};
}

}  // namespace

void add_plot_captions(std::vector<ControlSpec>& c, double left) {
    c.push_back(plot_caption("Label11", "C = +1", left, 0));
    c.push_back(plot_caption("Label12", "C =  -1", left, 4395));
    c.push_back(plot_caption("Label10", ">x", left + 105, 2130));
}

ControlSpec box_caption(const char* name, std::string_view caption, double left, double top) {
    return {.kind = Kind::Label, .name = name, .left = left, .top = top, .width = 1095, .height = 255, .caption = caption,
            .font = kControlFont, .auto_size = true, .container = "Frame1"};
}

ControlSpec entry_box(int number, double left, double top, const char* container) {
    return {.kind = Kind::TextBox, .name = kBoxes[number - 1], .left = left, .top = top, .width = 735, .height = 285,
            .font = kBoxFont, .max_length = number == 7 ? 0 : 6, .container = container};
}

void add_frame_with_four_boxes(std::vector<ControlSpec>& c, double left, double top, double width, double height) {
    c.push_back({.kind = Kind::Frame, .name = "Frame1", .left = left, .top = top, .width = width, .height = height,
                 .caption = "Ingresso dati", .font = kControlFont, .back = kControlBack});
    c.push_back(box_caption("Label1", "Dato1", 510, 240));
    c.push_back(entry_box(1, 1680, 240, "Frame1"));
    c.push_back(box_caption("Label3", "Dato2", 480, 740));
    c.push_back(entry_box(2, 1680, 750, "Frame1"));
    c.push_back(box_caption("Label4", "Dato3", 480, 1240));
    c.push_back(entry_box(3, 1680, 1245, "Frame1"));
    c.push_back(box_caption("Label5", "Dato4", 480, 1740));
    c.push_back(entry_box(4, 1680, 1755, "Frame1"));
}

ControlSpec process_title(double left, double top, double width, common::Colour fore, common::Colour back) {
    return {.kind = Kind::Label, .name = "Label7", .left = left, .top = top, .width = width, .height = 360,
            .caption = "  SELEZIONE    PROCESSO", .font = FontSpec{.points = 12, .bold = true}, .fore = fore,
            .back = back, .border = true, .auto_size = true};
}

ControlSpec process_list(double left, double top, std::vector<std::string_view> items) {
    return {.kind = Kind::ComboList, .name = "Combo1", .left = left, .top = top, .width = 3945, .height = 360,
            .font = FontSpec{.points = 9.75, .bold = true}, .fore = common::palette::black,
            .back = common::palette::white, .items = std::move(items)};
}

void add_buttons_and_compare(std::vector<ControlSpec>& c, double validate_left, double compute_left, double top,
                             double compare_left, double compare_top) {
    c.push_back({.kind = Kind::Button, .name = "Command2", .left = validate_left, .top = top, .width = 1215,
                 .height = 495, .caption = "Convalida dati", .font = kControlFont});
    c.push_back({.kind = Kind::Button, .name = "Command1", .left = compute_left, .top = top, .width = 1215, .height = 495,
                 .caption = "Calcolo", .font = kControlFont});
    c.push_back({.kind = Kind::CheckBox, .name = "Check1", .left = compare_left, .top = compare_top, .width = 1215,
                 .height = 375, .caption = "Compara   grafici", .font = kControlFont, .back = kControlBack});
}

}  // namespace correlation
