/*
 * Appends control descriptions to the caller's vector: the plot's three captions, and a data-entry
 * frame holding four labelled boxes. Both functions only add at the end of the vector. The
 * caller's order of calls therefore decides how these controls stack against its own. Only the
 * captions' left edge and the frame's place and size come from the arguments. Every other
 * coordinate is fixed.
 */
#include "correlation/window_parts.h"

#include "forms/describe.h"

namespace correlation {

using namespace forms::describe;

void add_plot_captions(std::vector<forms::ControlSpec>& c, double left) {
    // The ">x" caption sits 105 twips right of `left`, at y 2130, between "C = +1" at y 0 and "C =
    // -1" at y 4395. With the workbench's left of 6495, ">x" stands at x 6600.
    c.insert(c.end(), {
        label("Label11", left, 0, 600, 195, "C = +1", {.font = plain(8.25), .auto_size = true}),
        label("Label12", left, 4395, 600, 195, "C =  -1", {.font = plain(8.25), .auto_size = true}),
        label("Label10", left + 105, 2130, 600, 195, ">x", {.font = plain(8.25), .auto_size = true}),
    });
}

// Frames, like labels and buttons, keep the controls' own grey whatever the
// window's background.
void add_frame_with_four_boxes(std::vector<forms::ControlSpec>& c, double left, double top, double width,
                               double height) {
    // Only Frame1 follows the arguments. The four captions and boxes keep fixed places given
    // within Frame1, such as txtdigits1 at 1680, 240. Each box takes at most 6 characters and
    // shows its text in bold.
    c.insert(c.end(), {
        frame("Frame1", left, top, width, height, "Ingresso dati",
              {.font = plain(8.25), .back = common::palette::button_face}),
        label("Label1", 510, 240, 1095, 255, "Dato1", {.font = plain(8.25), .auto_size = true, .container = "Frame1"}),
        entry_box("txtdigits1", 1680, 240, 735, 285, "", {.font = bold(8.25), .max_length = 6, .container = "Frame1"}),
        label("Label3", 480, 740, 1095, 255, "Dato2", {.font = plain(8.25), .auto_size = true, .container = "Frame1"}),
        entry_box("txtdigits2", 1680, 750, 735, 285, "", {.font = bold(8.25), .max_length = 6, .container = "Frame1"}),
        label("Label4", 480, 1240, 1095, 255, "Dato3", {.font = plain(8.25), .auto_size = true, .container = "Frame1"}),
        entry_box("txtdigits3", 1680, 1245, 735, 285, "", {.font = bold(8.25), .max_length = 6, .container = "Frame1"}),
        label("Label5", 480, 1740, 1095, 255, "Dato4", {.font = plain(8.25), .auto_size = true, .container = "Frame1"}),
        entry_box("txtdigits4", 1680, 1755, 735, 285, "", {.font = bold(8.25), .max_length = 6, .container = "Frame1"}),
    });
}

}  // namespace correlation
