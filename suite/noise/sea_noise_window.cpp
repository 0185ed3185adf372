#include "suite/noise/sea_noise_window.h"

#include <cmath>

#include "common/choice.h"
#include "common/key_filter.h"
#include "common/noise_levels.h"
#include "forms/windows.h"
#include "suite/noise/sea_states.h"
#include "pictures/emblem.h"

namespace suite {
namespace {

using forms::ControlSpec;
using forms::FontSpec;
using forms::Kind;

const forms::FormSpec kSpec{.name = "Form2", .caption = "Calcolo del rumore spettrale del mare"};

const std::vector<ControlSpec>& controls() {
    static const std::vector<ControlSpec> list{
        {.kind = Kind::Label, .name = "Label5", .left = 840, .top = 120, .width = 3135, .height = 495,
         .caption = "Impostazione dati:", .font = FontSpec{.points = 13.5, .bold = true}},
        {.kind = Kind::Label, .name = "Label1", .left = 480, .top = 960, .width = 1575, .height = 255,
         .caption = "Freq. KHz", .font = FontSpec{.points = 9.75, .bold = true}},
        {.kind = Kind::TextBox, .name = "Text1", .left = 600, .top = 1320, .width = 615, .height = 495,
         .caption = "1", .font = FontSpec{.points = 13.5, .bold = true}},
        {.kind = Kind::Label, .name = "Label2", .left = 2520, .top = 1080, .width = 2295, .height = 255,
         .caption = "Stato del mare", .font = FontSpec{.points = 9.75, .bold = true}},
        {.kind = Kind::Combo, .name = "Combo1", .left = 2640, .top = 1320, .width = 1335, .height = 480,
         .caption = "SS=0", .font = FontSpec{.points = 13.5, .bold = true},
         .items = {"SS=0", "SS=1/2", "SS=1", "SS=2", "SS=4", "SS=6"}},
        {.kind = Kind::Button, .name = "Command1", .left = 240, .top = 3960, .width = 1455, .height = 720,
         .caption = "Calcolo", .font = FontSpec{.points = 9.75, .bold = true}},
        {.kind = Kind::Button, .name = "Command2", .left = 240, .top = 5040, .width = 1455, .height = 615,
         .caption = "Grafici", .font = FontSpec{.points = 9.75, .bold = true}},
        {.kind = Kind::Label, .name = "Label4", .left = 2880, .top = 4320, .width = 2655, .height = 255,
         .caption = "(NL) in dB/micro Pa/Hz* =", .font = FontSpec{.points = 9.75, .bold = true}},
        {.kind = Kind::Label, .name = "Label3", .left = 5640, .top = 4200, .width = 855, .height = 495,
         .font = FontSpec{.points = 13.5, .bold = true}, .border = true},
        {.kind = Kind::Label, .name = "Label6", .left = 3000, .top = 4680, .width = 2055, .height = 255,
         .caption = "* si legga radice di Hz", .font = FontSpec{.points = 8.25, .bold = true}},
        {.kind = Kind::Label, .name = "Label7", .left = 6600, .top = 4800, .width = 1935, .height = 1215,
         .caption = "Esempio di calcolo:           Per F= 10 KHz e SS = 2                                      "
                    "           Si ha NL = 45.2 dB/microPa/radice di Hz",
         .fore = common::palette::blue, .word_wrap = true},
        {.kind = Kind::Picture, .name = "Picture1", .left = 9600, .top = 0, .width = 2295, .height = 1095,
         .picture = pictures::emblem},
    };
    return list;
}

}  // namespace

SeaNoiseWindow::SeaNoiseWindow() : Form(kSpec, controls()) {
    filter_numeric({"Text1"}, common::kSuiteDigits);
    control<forms::Button>("Command1").on_click = [this] { calcolomare(); };
    control<forms::Button>("Command2").on_click = [] { forms::open_window("Form10"); };
    set_tab_order({"Combo1", "Text1", "Command1", "Command2", "Picture1"});
}

// The level for the frequency and sea state entered. A frequency of 0 or
// below, or one too large for the level to be worked out, leaves the result
// as it was.
void SeaNoiseWindow::calcolomare() {
    const double f = read_number("Text1");
    const double fall = common::octave_fall(f, common::kSeaNoiseSlope);
    if (!std::isfinite(fall)) return;
    common::Result offset;
    common::select_by_exact_text(text_of("Combo1"), kSeaStates, offset);
    common::Result nl;
    if (offset) nl = common::sea_noise_level(fall, *offset);
    show_pattern("Label3", nl, "###.#");
}

FORMS_WINDOW("ondavera", "Form2", SeaNoiseWindow);

}  // namespace suite
