/*
 * Factory functions that fill ControlSpec values for the range calculators, with sizes fixed in
 * code and only names, positions, captions and fonts passed in.
 */
#include "suite/range/range_controls.h"

namespace suite {

forms::ControlSpec range_entry(const char* name, double left, double top) {
    // No font is set, so the box keeps ControlSpec's default.
    return {.kind = forms::Kind::TextBox, .name = name, .left = left, .top = top, .width = 735, .height = 285};
}

void append_entry_column(std::vector<forms::ControlSpec>& controls, std::initializer_list<const char*> names, double top) {
    for (const char* name : names) {
        controls.push_back(range_entry(name, 840, top));
        // top is a copy, so the caller's value is untouched; three names starting at 4920 land at
        // 4920, 5400 and 5880.
        top += 480;
    }
}

forms::ControlSpec range_label(const char* name, double left, double top, double width, std::string_view caption,
                               forms::FontSpec font) {
    return {.kind = forms::Kind::Label, .name = name, .left = left, .top = top, .width = width, .height = 255,
            .caption = caption, .font = font};
}

forms::ControlSpec calcolo_button(double left, double top, forms::FontSpec font) {
    return {.kind = forms::Kind::Button, .name = "Command1", .left = left, .top = top, .width = 1575, .height = 495,
            .caption = "Calcolo", .font = font};
}

forms::ControlSpec law_list(double top, forms::FontSpec font) {
    // These item texts must match spreading_choice's table exactly, or the choice falls back to
    // spherical.
    return {.kind = forms::Kind::Combo, .name = "Combo1", .left = 1680, .top = top, .width = 1695, .height = 315,
            .caption = "Propagazione", .font = font, .items = {"Sferica", "Sfer.cil."}};
}

}  // namespace suite
