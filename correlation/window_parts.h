#pragma once
#include <string_view>
#include <vector>

#include "forms/control_spec.h"

namespace correlation {

// Controls that both configurations of the correlation window carry, placed
// where each configuration puts them. Places in twips.

// "C = +1", "C =  -1" and ">x" beside the plot, the first two at x = `left`.
void add_plot_captions(std::vector<forms::ControlSpec>& c, double left);

// The frame "Ingresso dati" and, inside it, boxes 1 to 4 with their captions.
void add_frame_with_four_boxes(std::vector<forms::ControlSpec>& c, double left, double top, double width, double height);

// A caption of an entry box inside the frame.
forms::ControlSpec box_caption(const char* name, std::string_view caption, double left, double top);

// Entry box `number` (1 to 7); boxes 1 to 6 hold at most 6 characters.
forms::ControlSpec entry_box(int number, double left, double top, const char* container);

// "  SELEZIONE    PROCESSO" above the list of processes.
forms::ControlSpec process_title(double left, double top, double width, common::Colour fore, common::Colour back);

// The list-only list of processes.
forms::ControlSpec process_list(double left, double top, std::vector<std::string_view> items);

// "Convalida dati", "Calcolo" and "Compara   grafici".
void add_buttons_and_compare(std::vector<forms::ControlSpec>& c, double validate_left, double compute_left, double top,
                             double compare_left, double compare_top);

}  // namespace correlation
