/*
 * Builds the start-up window from a static list of control descriptions and keeps the pointing
 * direction in a shared pointer from program_direction; PreformedBeamsWindow holds that same
 * pointer. Each "Puntamento" click steps that direction, shows it in the bordered label and
 * redraws the beam over a cleared frame. A click on the lower caption opens "Form2". Repaints
 * restore only the outlined frame.
 */
#include "demos/beamdemo/pointing_window.h"

#include "common/polar_grid.h"
#include "demos/beamdemo/pointing.h"
#include "demos/beamdemo/program_direction.h"
#include "forms/describe.h"
#include "forms/windows.h"
#include "pictures/compensator_photograph.h"

namespace beamdemo {
namespace {

using namespace forms::describe;
namespace palette = common::palette;

// The form's foreground colour is blue.
const forms::FormSpec kSpec{.name = "Form1", .caption = "Form1", .fore = palette::blue};

// The labels lie beneath the picture box, the button and the check box.
const std::vector<forms::ControlSpec>& controls() {
    // The list is built once and returned by reference, so it outlives each window built from it.
    static const std::vector<forms::ControlSpec> list{
        label("Label4", 0, 120, 15135, 630, "Evoluzione nella scoperta dei bersagli con il SONAR",
              {.font = bold("Verdana", 26.25), .fore = palette::blue, .auto_size = true}),
        label("Label6", 360, 1200, 3750, 345, "Sistema  passo a passo", {.font = bold("Verdana", 14.25), .auto_size = true}),
        label("Label2", 9000, 2760, 1755, 495, "Direzione", {.font = bold(18), .border = true, .auto_size = true}),
        label("Label1", 11160, 2640, 600, 690, "",
              {.font = bold("Verdana", 26.25), .fore = palette::black, .border = true, .auto_size = true}),
        label("Label7", 9000, 5640, 4695, 375, "Compensatore sonar TR52 Ravek", {.font = bold(13.5)}),
        label("Label3", 2760, 7080, 5880, 435, "Dai sistemi passo a passo >>",
              {.font = bold("Verdana", 18), .fore = palette::blue, .auto_size = true}),
        label("Label5", 120, 7920, 9015, 495, "ai fasci preformati numerici in correlazione",
              {.font = bold("Verdana", 18), .fore = palette::blue}),
        picture("Picture1", 8880, 6240, 5775, 3255, pictures::compensator_photograph),
        button("Command1", 9960, 840, 2415, 855, "Puntamento", {.font = bold(18)}),
        check_box("Check1", 9960, 1680, 2415, 855, "10° or 1° / step", {.font = bold(12)}),
    };
    return list;
}

}  // namespace

// direzione_ is taken from program_direction, so every window holding it sees the same value.
PointingWindow::PointingWindow() : Form(kSpec, controls()), direzione_(program_direction()) {
    control<forms::Button>("Command1").on_click = [this] { Command1_Click(); };
    control<forms::Label>("Label5").on_click = [this] { Label5_Click(); };
    // Tab order runs from the step check box to the button.
    set_tab_order({"Check1", "Command1"});
}

void PointingWindow::Form_Paint() { common::draw_polar_grid(canvas(), common::PolarDecoration::outline); }

void PointingWindow::Command1_Click() {
    *direzione_ = next_direction(*direzione_, control<forms::CheckBox>("Check1").value() == 1);
    // The label is updated before the beam is drawn, and both use the stepped value.
    show_text("Label1", forms::qtext(direction_text(*direzione_)));
    draw_pointed_beam(canvas(), *direzione_);
}

// Opens the window registered as "Form2" in this program.
void PointingWindow::Label5_Click() { forms::open_window("Form2"); }

// "Form1" is the window the "beamdemo" program starts with, and the next line binds that name to
// this class.
FORMS_PROGRAM("beamdemo", "Form1");
FORMS_WINDOW("beamdemo", "Form1", PointingWindow);

}  // namespace beamdemo
