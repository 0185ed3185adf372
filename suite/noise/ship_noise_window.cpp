/*
 * Computes a ship's radiated spectrum level at 1 m from a typed frequency and a speed picked from
 * a list. The constructor builds the window from its control table, hooks "Calcolo" to calcoloct
 * and hooks "Grafici" to opening "Form11", which draws the curves of the same kShipSpeeds table.
 * calcoloct turns the frequency into an octave fall at this file's slope. It then takes the
 * speed's 1 kHz level K from kShipSpeeds by exact text, combines the two and writes Label3.
 */
#include "suite/noise/ship_noise_window.h"

#include <cmath>

#include "common/choice.h"
#include "common/key_filter.h"
#include "common/noise_levels.h"
#include "forms/describe.h"
#include "forms/windows.h"
#include "pictures/emblem.h"
#include "suite/noise/ship_speeds.h"

namespace suite {
namespace {

using namespace forms::describe;

// The calculator's slope, dB an octave (its curves window uses 6.667).
constexpr double kSlope = 6.67;

const forms::FormSpec kSpec{.name = "Form3", .caption = "Calcolo del rumore spettrale irradiato da un C.T."};

const std::vector<forms::ControlSpec>& controls() {
    // The drop-down's speeds are spelled as in kShipSpeeds, which is what lets calcoloct find a
    // level for each of them.
    static const std::vector<forms::ControlSpec> list{
        label("Label5", 600, 0, 3135, 495, "Impostazione dati:", {.font = bold(13.5)}),
        label("Label1", 480, 840, 1095, 255, "Freq. KHz", {.font = bold(9.75)}),
        entry_box("Text1", 600, 1200, 615, 480, "1", {.font = bold(13.5)}),
        label("Label2", 2400, 840, 2535, 255, "Velocità del C.T.", {.font = bold(9.75)}),
        drop_down("Combo1", 2520, 1200, 1455, 480, "10 nodi", {"10 nodi", "15 nodi", "20 nodi", "25 nodi"},
                  {.font = bold(13.5)}),
        button("Command1", 240, 3960, 1455, 720, "Calcolo", {.font = bold(9.75)}),
        button("Command2", 240, 5040, 1455, 735, "Grafici", {.font = bold(9.75)}),
        label("Label4", 2760, 4200, 2535, 255, "(SL) in dB/micro Pa/Hz* =", {.font = bold(9.75)}),
        label("Label3", 5400, 4080, 855, 495, "", {.font = bold(13.5), .border = true}),
        label("Label6", 2880, 4440, 2055, 495, "* si legga radice di Hz     ad 1 metro", {.font = bold(8.25)}),
        label("Label7", 6240, 4680, 1935, 1215,
              "Esempio di calcolo:           Per F= 10 KHz                     V = 15nodi                 "
              "         Si ha  SL = 115.8 dB/microPa/radice di Hz ad 1 metro",
              {.fore = common::palette::blue, .word_wrap = true}),
        picture("Picture1", 9600, 0, pictures::kEmblemWidth, pictures::kEmblemHeight, pictures::emblem),
    };
    return list;
}

}  // namespace

ShipNoiseWindow::ShipNoiseWindow() : Form(kSpec, controls()) {
    filter_numeric({"Text1"}, common::kSuiteDigits);
    control<forms::Button>("Command1").on_click = [this] { calcoloct(); };
    control<forms::Button>("Command2").on_click = [] { forms::open_window("Form11"); };
    // The focus order begins with the Calcolo button rather than with the inputs.
    set_tab_order({"Command1", "Text1", "Combo1", "Command2", "Picture1"});
}

// The level for the frequency and speed entered. A frequency of 0 or below,
// or one too large for the level to be worked out, leaves the result as it
// was.
void ShipNoiseWindow::calcoloct() {
    const double f = read_number("Text1");
    // A non-finite fall ends the call here, before the speed is looked up, so Label3 keeps its
    // last value.
    const double fall = common::octave_fall(f, kSlope);
    if (!std::isfinite(fall)) return;
    common::Result level_at_1khz;
    common::select_by_exact_text(text_of("Combo1"), kShipSpeeds, level_at_1khz);
    common::Result sl;
    // With no matching speed, sl stays empty and Label3 is given that empty result.
    if (level_at_1khz) sl = common::ship_noise_level(*level_at_1khz, fall);
    show_pattern("Label3", sl, "###.#");
}

FORMS_WINDOW("ondavera", "Form3", ShipNoiseWindow);

}  // namespace suite
