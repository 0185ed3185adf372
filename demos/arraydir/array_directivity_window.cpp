/*
 * Builds the program's single window from a fixed form spec and a static list of control
 * descriptions, then wires its button. Its repaint draws only the polar frame with rings, while a
 * click on "CALCOLO" clears and draws the whole directivity plot for the list's current text. The
 * two macros at the end register the window under "Form1" in the "arraydir" program.
 */
#include "demos/arraydir/array_directivity_window.h"

#include "common/polar_grid.h"
#include "demos/arraydir/hydrophone_base.h"
#include "forms/describe.h"
#include "forms/windows.h"
#include "pictures/hydrophone_base_photograph.h"
#include "pictures/hydrophone_picture.h"

namespace arraydir {
namespace {

using namespace forms::describe;

const forms::FormSpec kSpec{.name = "Form1", .caption = "Form1"};

// The pictures and the line lie beneath the button and the list, the line
// over both pictures, the small hydrophone over the photograph's corner.
const std::vector<forms::ControlSpec>& controls() {
    // The static local is built once and returned by reference, so the Form receives a list that
    // outlives every window.
    static const std::vector<forms::ControlSpec> list{
        picture("Image1", 9600, 0, 9930, 7680, pictures::hydrophone_base_photograph),
        picture("Image2", 8160, 240, 2040, 960, pictures::hydrophone_picture_small),
        line("Line1", 9480, 840, 12120, 3360, {.fore = common::palette::red, .border_width = 3}),
        label("Label2", 480, 9960, 10035, 555, " DIRETTIVITA' DELLE BASI IDROFONICHE",
              {.font = bold(24), .fore = common::palette::blue, .auto_size = true}),
        button("Command1", 1680, 5640, 1815, 615, "CALCOLO", {.font = bold(13.5)}),
        drop_down("Combo1", 9360, 5400, 3855, 675, "n° IDROFONI",
                  {"2 IDROFONI", "4 IDROFONI", "8 IDROFONI", "16 IDROFONI", "32 IDROFONI"}, {.font = bold(24)}),
    };
    return list;
}

}  // namespace

// The Form is built from the spec and list first, so the controls exist before their handlers are
// wired.
ArrayDirectivityWindow::ArrayDirectivityWindow() : Form(kSpec, controls()) {
    control<forms::Button>("Command1").on_click = [this] { Command1_Click(); };
    // Tab order puts the hydrophone list before the button.
    set_tab_order({"Combo1", "Command1"});
}

void ArrayDirectivityWindow::Form_Paint() { common::draw_polar_grid(canvas(), common::PolarDecoration::rings); }

// The list's text is passed as it stands, and text matching no row draws the pattern for divisor
// 10.
void ArrayDirectivityWindow::Command1_Click() { draw_directivity_plot(canvas(), text_of("Combo1")); }

// "Form1" is the window the "arraydir" program starts with, and the next line binds that name to
// this class.
FORMS_PROGRAM("arraydir", "Form1");
FORMS_WINDOW("arraydir", "Form1", ArrayDirectivityWindow);

}  // namespace arraydir
