#pragma once
#include <initializer_list>
#include <string_view>
#include <vector>

#include "forms/control_spec.h"

namespace suite {

// Building blocks of the range calculators' control tables: an entry box of
// 735 x 285 twips in the window's font, a one-line label, the "Calcolo"
// button and the list of propagation laws.
forms::ControlSpec range_entry(const char* name, double left, double top);
// The column of entry boxes at left 840, one every 480 twips from `top`.
void append_entry_column(std::vector<forms::ControlSpec>& controls, std::initializer_list<const char*> names, double top);
forms::ControlSpec range_label(const char* name, double left, double top, double width, std::string_view caption,
                               forms::FontSpec font);
forms::ControlSpec calcolo_button(double left, double top, forms::FontSpec font);
forms::ControlSpec law_list(double top, forms::FontSpec font);

}  // namespace suite
