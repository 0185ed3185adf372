/*
 * Computes the spectrum level of sea noise from a typed frequency and a sea state picked from a
 * list. The constructor builds the window from its control table, hooks "Calcolo" to calcolomare
 * and hooks "Grafici" to opening the window named "Form10". On each click calcolomare reads both
 * inputs and turns the frequency into an octave fall. It then takes the sea state's offset from
 * kSeaStates by its exact text and writes the result into the bordered label Label3.
 */
#include "suite/noise/sea_noise_window.h"

#include <cmath>

#include "common/choice.h"
#include "common/key_filter.h"
#include "common/noise_levels.h"
#include "forms/describe.h"
#include "forms/windows.h"
#include "pictures/emblem.h"
#include "suite/noise/sea_states.h"

namespace suite {
namespace {

using namespace forms::describe;

const forms::FormSpec kSpec{.name = "Form2", .caption = "Calcolo del rumore spettrale del mare"};

// Built once, on the first call; later calls return the same list.
const std::vector<forms::ControlSpec>& controls() {
    // The drop-down's items must be spelled exactly as the text of the kSeaStates rows, or
    // calcolomare finds no offset.
    static const std::vector<forms::ControlSpec> list{
        label("Label5", 840, 120, 3135, 495, "Impostazione dati:", {.font = bold(13.5)}),
        label("Label1", 480, 960, 1575, 255, "Freq. KHz", {.font = bold(9.75)}),
        entry_box("Text1", 600, 1320, 615, 495, "1", {.font = bold(13.5)}),
        label("Label2", 2520, 1080, 2295, 255, "Stato del mare", {.font = bold(9.75)}),
        drop_down("Combo1", 2640, 1320, 1335, 480, "SS=0", {"SS=0", "SS=1/2", "SS=1", "SS=2", "SS=4", "SS=6"},
                  {.font = bold(13.5)}),
        button("Command1", 240, 3960, 1455, 720, "Calcolo", {.font = bold(9.75)}),
        button("Command2", 240, 5040, 1455, 615, "Grafici", {.font = bold(9.75)}),
        label("Label4", 2880, 4320, 2655, 255, "(NL) in dB/micro Pa/Hz* =", {.font = bold(9.75)}),
        label("Label3", 5640, 4200, 855, 495, "", {.font = bold(13.5), .border = true}),
        label("Label6", 3000, 4680, 2055, 255, "* si legga radice di Hz", {.font = bold(8.25)}),
        label("Label7", 6600, 4800, 1935, 1215,
              "Esempio di calcolo:           Per F= 10 KHz e SS = 2                                      "
              "           Si ha NL = 45.2 dB/microPa/radice di Hz",
              {.fore = common::palette::blue, .word_wrap = true}),
        picture("Picture1", 9600, 0, pictures::kEmblemWidth, pictures::kEmblemHeight, pictures::emblem),
    };
    return list;
}

}  // namespace

SeaNoiseWindow::SeaNoiseWindow() : Form(kSpec, controls()) {
    filter_numeric({"Text1"}, common::kSuiteDigits);
    control<forms::Button>("Command1").on_click = [this] { calcolomare(); };
    control<forms::Button>("Command2").on_click = [] { forms::open_window("Form10"); };
    // Focus starts on the sea-state list, then moves to the frequency box.
    set_tab_order({"Combo1", "Text1", "Command1", "Command2", "Picture1"});
}

// The level for the frequency and sea state entered. A frequency of 0 or
// below, or one too large for the level to be worked out, leaves the result
// as it was.
void SeaNoiseWindow::calcolomare() {
    const double f = read_number("Text1");
    // This check comes first: a non-finite fall returns before the sea state is read, so Label3 is
    // left untouched.
    const double fall = common::octave_fall(f, common::kSeaNoiseSlope);
    if (!std::isfinite(fall)) return;
    common::Result offset;
    // If offset comes back empty, nl stays empty too, and Label3 is given that empty result.
    common::select_by_exact_text(text_of("Combo1"), kSeaStates, offset);
    common::Result nl;
    if (offset) nl = common::sea_noise_level(fall, *offset);
    show_pattern("Label3", nl, "###.#");
}

FORMS_WINDOW("ondavera", "Form2", SeaNoiseWindow);

}  // namespace suite
