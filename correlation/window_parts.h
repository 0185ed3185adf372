#pragma once
#include <vector>

#include "forms/control_spec.h"

namespace correlation {

// Controls that both configurations of the correlation window carry alike,
// placed where each configuration puts them. Places in twips.

// "C = +1", "C =  -1" and ">x" beside the plot, the first two at x = `left`.
void add_plot_captions(std::vector<forms::ControlSpec>& c, double left);

// The frame "Ingresso dati" and, inside it, boxes 1 to 4 with their captions.
void add_frame_with_four_boxes(std::vector<forms::ControlSpec>& c, double left, double top, double width, double height);

}  // namespace correlation
