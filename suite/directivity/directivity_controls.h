#pragma once
#include <string_view>

#include "forms/control_spec.h"

namespace suite {

// The pieces the three directivity windows share: fonts, the look of their
// entry boxes, result labels, button and worked example, and the emblem.
inline constexpr forms::FontSpec kWindowFont{.points = 9.75, .bold = true};
inline constexpr forms::FontSpec kLargeFont{.points = 13.5, .bold = true};
inline constexpr forms::FontSpec kAxisFont{.points = 8.25, .bold = true};
inline constexpr forms::FontSpec kDefaultFont{};

forms::ControlSpec entry_box(const char* name, double left, double top);
forms::ControlSpec result_label(const char* name, double left, double top);
forms::ControlSpec calcolo_button(double left, double top);
forms::ControlSpec worked_example(double left, double top, std::string_view caption);
forms::ControlSpec emblem_picture();
// A one-line label as wide as its text.
forms::ControlSpec text_label(const char* name, double left, double top, std::string_view caption,
                              forms::FontSpec font = kWindowFont, common::Colour fore = forms::kDefaultColour);

}  // namespace suite
