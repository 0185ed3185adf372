/*
 * Builds the control descriptions that the directivity windows share, each with a fixed size,
 * caption and font so the windows look alike. Some names are fixed because other code looks them
 * up: calcolo_button is always Command1, worked_example is always Label15 and emblem_picture is
 * always Picture1.
 */
#include "suite/directivity/directivity_controls.h"

#include <cmath>

#include "pictures/emblem.h"

namespace suite {

using forms::ControlSpec;
using forms::Kind;

ControlSpec entry_box(const char* name, double left, double top) {
    return {.kind = Kind::TextBox, .name = name, .left = left, .top = top, .width = 735, .height = 375,
            .caption = "1", .font = kLargeFont};
}

ControlSpec result_label(const char* name, double left, double top) {
    return {.kind = Kind::Label, .name = name, .left = left, .top = top, .width = 855, .height = 495,
            .font = kLargeFont, .border = true};
}

// The name Command1 is the one that PatternWindow's constructor wires to dircalc.
ControlSpec calcolo_button(double left, double top) {
    return {.kind = Kind::Button, .name = "Command1", .left = left, .top = top, .width = 1455, .height = 720,
            .caption = "Calcolo"};
}

ControlSpec worked_example(double left, double top, std::string_view caption) {
    return {.kind = Kind::Label, .name = "Label15", .left = left, .top = top, .width = 1935, .height = 1215,
            .caption = caption, .font = kDefaultFont, .fore = common::palette::blue, .word_wrap = true};
}

ControlSpec emblem_picture() {
    return {.kind = Kind::Picture, .name = "Picture1", .left = 9600, .top = 0, .width = 2295, .height = 1095,
            .picture = pictures::emblem};
}

ControlSpec text_label(const char* name, double left, double top, std::string_view caption, forms::FontSpec font,
                       common::Colour fore) {
    // One line of the font: its size in pixels (20 twips a point, 15 a pixel)
    // and four pixels of leading, in whole pixels.
    const double height = std::ceil(font.points * 20 / 15 + 4) * 15;
    return {.kind = Kind::Label, .name = name, .left = left, .top = top, .height = height, .caption = caption,
            .font = font, .fore = fore, .auto_size = true};
}

}  // namespace suite
