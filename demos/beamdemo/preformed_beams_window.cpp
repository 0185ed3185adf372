/*
 * The second window shows a fan of preformed beams drawn in paced passes, beside a picture of the
 * correlator's coincidence table 0. "Avvio" draws the ringed frame at once, then draws the fan in
 * a paced pass. The "indietro" label opens "Form1" again. The window keeps the same shared
 * pointing direction as the start-up window.
 */
#include "demos/beamdemo/preformed_beams_window.h"

#include "common/bit_pair_coincidence_table.h"
#include "common/polar_grid.h"
#include "demos/beamdemo/fan.h"
#include "demos/beamdemo/program_direction.h"
#include "forms/describe.h"
#include "forms/windows.h"
#include "pictures/coincidence_table.h"

namespace beamdemo {
namespace {

using namespace forms::describe;
namespace palette = common::palette;

const forms::FormSpec kSpec{.name = "Form2", .caption = "Form2"};

// The printed rows of table 0 of the correlator's coincidence tables.
QImage coincidence_table() {
    return pictures::coincidence_table_picture(
        [](int x) { return static_cast<int>(common::bit_pair_coincidence(0, static_cast<unsigned>(x))); });
}

// The labels lie beneath the picture box and the button.
const std::vector<forms::ControlSpec>& controls() {
    static const std::vector<forms::ControlSpec> list{
        label("Label4", 0, 0, 11760, 480, "Scoperta a fasci preformati numerici in correlazione",
              {.font = bold("Verdana", 20.25), .fore = palette::blue, .auto_size = true}),
        label("Label1", 600, 5040, 1635, 495, "indietro",
              {.font = bold("Verdana", 18), .back = palette::app_workspace, .border = true, .auto_size = true}),
        label("Label2", 9120, 4320, 4575, 1095,
              "Frazione di matrice di correlazione fasci preformati. NEPTIRA: trattamento numerico",
              {.font = bold(13.5), .word_wrap = true}),
        picture("Picture1", 9000, 5520, 4935, 3495, coincidence_table),
        button("Command1", 120, 1200, 1575, 495, "Avvio", {.font = bold("Verdana", 20.25)}),
    };
    return list;
}

}  // namespace

// The canvas is paced at kFanCirclesPerFrame, so a pass draws only that many circles per frame and
// the fan is seen to grow.
PreformedBeamsWindow::PreformedBeamsWindow() : Form(kSpec, controls()), direzione_(program_direction()) {
    control<forms::Button>("Command1").on_click = [this] { Command1_Click(); };
    control<forms::Label>("Label1").on_click = [this] { Label1_Click(); };
    canvas().set_pace(kFanCirclesPerFrame);
    set_tab_order({"Command1"});
}

void PreformedBeamsWindow::Command1_Click() {
    // A click while a pass is still running is ignored, so two fans are never drawn at once.
    if (canvas().in_pass()) return;
    // Nothing is cleared, so a new fan is drawn over the frame and whatever was already there.
    common::draw_polar_grid(canvas(), common::PolarDecoration::rings);
    // Only the beams and the red axes go through the paced pass, while the frame drawn just before
    // it appears at once.
    canvas().run_pass([this] { draw_fan_beams(canvas()); });
}

// Opens the window registered as "Form1" in this program.
void PreformedBeamsWindow::Label1_Click() { forms::open_window("Form1"); }

FORMS_WINDOW("beamdemo", "Form2", PreformedBeamsWindow);

}  // namespace beamdemo
