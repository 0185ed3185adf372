#include "suite/noise/ship_noise_window.h"

#include <cmath>

#include "common/choice.h"
#include "common/key_filter.h"
#include "common/noise_levels.h"
#include "forms/windows.h"
#include "suite/noise/ship_speeds.h"
#include "pictures/emblem.h"

namespace suite {
namespace {

using forms::ControlSpec;
using forms::FontSpec;
using forms::Kind;

// The calculator's slope, dB an octave (its curves window uses 6.667).
constexpr double kSlope = 6.67;

const forms::FormSpec kSpec{.name = "Form3", .caption = "Calcolo del rumore spettrale irradiato da un C.T."};

const std::vector<ControlSpec>& controls() {
    static const std::vector<ControlSpec> list{
        {.kind = Kind::Label, .name = "Label5", .left = 600, .top = 0, .width = 3135, .height = 495,
         .caption = "Impostazione dati:", .font = FontSpec{.points = 13.5, .bold = true}},
        {.kind = Kind::Label, .name = "Label1", .left = 480, .top = 840, .width = 1095, .height = 255,
         .caption = "Freq. KHz", .font = FontSpec{.points = 9.75, .bold = true}},
        {.kind = Kind::TextBox, .name = "Text1", .left = 600, .top = 1200, .width = 615, .height = 480,
         .caption = "1", .font = FontSpec{.points = 13.5, .bold = true}},
        {.kind = Kind::Label, .name = "Label2", .left = 2400, .top = 840, .width = 2535, .height = 255,
         .caption = "Velocità del C.T.", .font = FontSpec{.points = 9.75, .bold = true}},
        {.kind = Kind::Combo, .name = "Combo1", .left = 2520, .top = 1200, .width = 1455, .height = 480,
         .caption = "10 nodi", .font = FontSpec{.points = 13.5, .bold = true},
         .items = {"10 nodi", "15 nodi", "20 nodi", "25 nodi"}},
        {.kind = Kind::Button, .name = "Command1", .left = 240, .top = 3960, .width = 1455, .height = 720,
         .caption = "Calcolo", .font = FontSpec{.points = 9.75, .bold = true}},
        {.kind = Kind::Button, .name = "Command2", .left = 240, .top = 5040, .width = 1455, .height = 735,
         .caption = "Grafici", .font = FontSpec{.points = 9.75, .bold = true}},
        {.kind = Kind::Label, .name = "Label4", .left = 2760, .top = 4200, .width = 2535, .height = 255,
         .caption = "(SL) in dB/micro Pa/Hz* =", .font = FontSpec{.points = 9.75, .bold = true}},
        {.kind = Kind::Label, .name = "Label3", .left = 5400, .top = 4080, .width = 855, .height = 495,
         .font = FontSpec{.points = 13.5, .bold = true}, .border = true},
        {.kind = Kind::Label, .name = "Label6", .left = 2880, .top = 4440, .width = 2055, .height = 495,
         .caption = "* si legga radice di Hz     ad 1 metro", .font = FontSpec{.points = 8.25, .bold = true}},
        {.kind = Kind::Label, .name = "Label7", .left = 6240, .top = 4680, .width = 1935, .height = 1215,
         .caption = "Esempio di calcolo:           Per F= 10 KHz                     V = 15nodi                 "
                    "         Si ha  SL = 115.8 dB/microPa/radice di Hz ad 1 metro",
         .fore = common::palette::blue, .word_wrap = true},
        {.kind = Kind::Picture, .name = "Picture1", .left = 9600, .top = 0, .width = 2295, .height = 1095,
         .picture = pictures::emblem},
    };
    return list;
}

}  // namespace

ShipNoiseWindow::ShipNoiseWindow() : Form(kSpec, controls()) {
    filter_numeric({"Text1"}, common::kSuiteDigits);
    control<forms::Button>("Command1").on_click = [this] { calcoloct(); };
    control<forms::Button>("Command2").on_click = [] { forms::open_window("Form11"); };
    set_tab_order({"Command1", "Text1", "Combo1", "Command2", "Picture1"});
}

// The level for the frequency and speed entered. A frequency of 0 or below,
// or one too large for the level to be worked out, leaves the result as it
// was.
void ShipNoiseWindow::calcoloct() {
    const double f = read_number("Text1");
    const double fall = common::octave_fall(f, kSlope);
    if (!std::isfinite(fall)) return;
    common::Result level_at_1khz;
    common::select_by_exact_text(text_of("Combo1"), kShipSpeeds, level_at_1khz);
    common::Result sl;
    if (level_at_1khz) sl = common::ship_noise_level(*level_at_1khz, fall);
    show_pattern("Label3", sl, "###.#");
}

FORMS_WINDOW("ondavera", "Form3", ShipNoiseWindow);

}  // namespace suite
