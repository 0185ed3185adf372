#include "suite/propagation/propagation_window.h"

#include <array>
#include <cmath>

#include "common/choice.h"
#include "common/key_filter.h"
#include "common/propagation.h"
#include "forms/windows.h"
#include "pictures/emblem.h"

namespace suite {
namespace {

using common::SpreadingLaw;
using forms::ControlSpec;
using forms::FontSpec;
using forms::Kind;

constexpr std::array<common::ChoiceRow<double>, 2> kLaws{{
    {"Sferica", common::spreading_coefficient(SpreadingLaw::Spherical)},
    {"Sfer/cil", common::spreading_coefficient(SpreadingLaw::SphericalThenCylindrical)},
}};

// The absorption here carries Thorp's constant term.
constexpr double kAbsorptionConstant = 0.003;

constexpr FontSpec bold(double points) { return {.points = points, .bold = true}; }

const forms::FormSpec kSpec{.name = "Form4", .caption = "Calcolo delle perdite per propagazione"};

const std::vector<ControlSpec>& controls() {
    static const std::vector<ControlSpec> list{
        {.kind = Kind::Label, .name = "Label5", .left = 600, .top = 0, .width = 3135, .height = 495,
         .caption = "Impostazione dati:", .font = bold(13.5)},
        {.kind = Kind::Label, .name = "Label1", .left = 240, .top = 600, .width = 1575, .height = 495,
         .caption = "Freq. KHz", .font = bold(9.75)},
        {.kind = Kind::TextBox, .name = "Text1", .left = 360, .top = 1200, .width = 735, .height = 375,
         .caption = "1", .font = bold(13.5)},
        {.kind = Kind::Label, .name = "Label6", .left = 2400, .top = 600, .width = 1455, .height = 375,
         .caption = "Dist. Km", .font = bold(9.75)},
        {.kind = Kind::TextBox, .name = "Text2", .left = 2520, .top = 1200, .width = 735, .height = 375,
         .caption = "1", .font = bold(13.5)},
        {.kind = Kind::Label, .name = "Label2", .left = 4080, .top = 600, .width = 2535, .height = 495,
         .caption = "Tipo di propagaz.", .font = bold(9.75)},
        {.kind = Kind::Combo, .name = "Combo1", .left = 4440, .top = 1200, .width = 1455, .height = 480,
         .caption = "Sferica", .font = bold(13.5), .items = {"Sferica", "Sfer/cil"}},
        {.kind = Kind::Label, .name = "Label7", .left = 2040, .top = 3240, .width = 4335, .height = 375,
         .caption = "Attenuazione per un  solo  percorso", .font = bold(12), .fore = common::palette::red},
        {.kind = Kind::Button, .name = "Command1", .left = 240, .top = 3840, .width = 1455, .height = 720,
         .caption = "Calcolo", .font = bold(9.75)},
        {.kind = Kind::Label, .name = "Label4", .left = 2880, .top = 4080, .width = 2415, .height = 495,
         .caption = "TL :      Attenuazione  per divergenza in dB ", .font = bold(9.75)},
        {.kind = Kind::Label, .name = "Label3", .left = 5400, .top = 4080, .width = 855, .height = 495,
         .font = bold(13.5), .border = true},
        {.kind = Kind::Label, .name = "Label8", .left = 2640, .top = 5040, .width = 2415, .height = 735,
         .caption = " Attenuazione per assorbimento in dB (eq. di THORP)", .font = bold(9.75)},
        {.kind = Kind::Label, .name = "Label9", .left = 5400, .top = 5160, .width = 855, .height = 495,
         .font = bold(13.5), .border = true},
        {.kind = Kind::Button, .name = "Command2", .left = 240, .top = 5640, .width = 1455, .height = 735,
         .caption = "Grafici", .font = bold(9.75)},
        {.kind = Kind::Label, .name = "Label10", .left = 6360, .top = 5640, .width = 2055, .height = 1695,
         .caption =
             "Esempio di calcolo:           "
             "Per F = 10 KHz ; R = 20 Km ; Prop. =   Sferica                                                                 "
             "Si ha:                               "
             "ATT. per div. = 86 dB  ATT.per ass. = 21.6 dB",
         .fore = common::palette::blue, .word_wrap = true},
        {.kind = Kind::Picture, .name = "Picture1", .left = 9600, .top = 0, .width = 2295, .height = 1095,
         .picture = pictures::emblem},
    };
    return list;
}

}  // namespace

PropagationWindow::PropagationWindow() : Form(kSpec, controls()) {
    filter_numeric({"Text1", "Text2"}, common::kSuiteDigits);
    control<forms::Button>("Command1").on_click = [this] { calcoloatt(); };
    control<forms::Button>("Command2").on_click = [] { forms::open_window("Form14"); };
    set_tab_order({"Combo1", "Command1", "Text2", "Text1", "Picture1", "Command2"});
}

// A law that matches no row leaves the spreading loss unset. A range of 0 or
// below under a chosen law, or values past a double's range, have no loss:
// the labels then keep what they show.
void PropagationWindow::calcoloatt() {
    const double r = read_number("Text2");
    const double f = read_number("Text1");
    common::Result k;
    common::select_by_exact_text(text_of("Combo1"), kLaws, k);
    common::Result tl;
    if (k) tl = common::spreading_loss(r, *k);
    const double a = common::thorp_absorption(f, kAbsorptionConstant) * r;
    if ((tl && !std::isfinite(*tl)) || !std::isfinite(a)) return;
    show_pattern("Label3", tl, "###.0");
    show_pattern("Label9", a, "###.0");
}

FORMS_WINDOW("ondavera", "Form4", PropagationWindow);

}  // namespace suite
