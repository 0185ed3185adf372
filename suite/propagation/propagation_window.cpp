/*
 * Computes the one-way propagation loss for a typed frequency and range. It gives the spreading
 * loss under the law picked from a list and Thorp's absorption over that range. The constructor
 * builds the window from its controls, hooks "Calcolo" to calcoloatt and hooks "Grafici" to the
 * "Form14" curves window. calcoloatt reads both numbers and looks up the law's coefficient in
 * kLaws. It then shows the spreading loss in Label3 and the absorption in Label9, or shows
 * neither.
 */
#include "suite/propagation/propagation_window.h"

#include <array>
#include <cmath>

#include "common/choice.h"
#include "common/key_filter.h"
#include "common/propagation.h"
#include "forms/describe.h"
#include "forms/windows.h"
#include "pictures/emblem.h"

namespace suite {
namespace {

using common::SpreadingLaw;
using namespace forms::describe;

// Each row pairs a drop-down item, spelled exactly as in Combo1, with its spreading coefficient,
// which is worked out at compile time.
constexpr std::array<common::ChoiceRow<double>, 2> kLaws{{
    {"Sferica", common::spreading_coefficient(SpreadingLaw::Spherical)},
    {"Sfer/cil", common::spreading_coefficient(SpreadingLaw::SphericalThenCylindrical)},
}};

// The absorption here carries Thorp's constant term.
constexpr double kAbsorptionConstant = 0.003;

const forms::FormSpec kSpec{.name = "Form4", .caption = "Calcolo delle perdite per propagazione"};

const std::vector<forms::ControlSpec>& controls() {
    static const std::vector<forms::ControlSpec> list{
        label("Label5", 600, 0, 3135, 495, "Impostazione dati:", {.font = bold(13.5)}),
        label("Label1", 240, 600, 1575, 495, "Freq. KHz", {.font = bold(9.75)}),
        entry_box("Text1", 360, 1200, 735, 375, "1", {.font = bold(13.5)}),
        label("Label6", 2400, 600, 1455, 375, "Dist. Km", {.font = bold(9.75)}),
        entry_box("Text2", 2520, 1200, 735, 375, "1", {.font = bold(13.5)}),
        label("Label2", 4080, 600, 2535, 495, "Tipo di propagaz.", {.font = bold(9.75)}),
        drop_down("Combo1", 4440, 1200, 1455, 480, "Sferica", {"Sferica", "Sfer/cil"}, {.font = bold(13.5)}),
        label("Label7", 2040, 3240, 4335, 375, "Attenuazione per un  solo  percorso",
              {.font = bold(12), .fore = common::palette::red}),
        button("Command1", 240, 3840, 1455, 720, "Calcolo", {.font = bold(9.75)}),
        label("Label4", 2880, 4080, 2415, 495, "TL :      Attenuazione  per divergenza in dB ", {.font = bold(9.75)}),
        label("Label3", 5400, 4080, 855, 495, "", {.font = bold(13.5), .border = true}),
        label("Label8", 2640, 5040, 2415, 735, " Attenuazione per assorbimento in dB (eq. di THORP)",
              {.font = bold(9.75)}),
        label("Label9", 5400, 5160, 855, 495, "", {.font = bold(13.5), .border = true}),
        button("Command2", 240, 5640, 1455, 735, "Grafici", {.font = bold(9.75)}),
        label("Label10", 6360, 5640, 2055, 1695,
              "Esempio di calcolo:           "
              "Per F = 10 KHz ; R = 20 Km ; Prop. =   Sferica                                                          "
              "       "
              "Si ha:                               "
              "ATT. per div. = 86 dB  ATT.per ass. = 21.6 dB",
              {.fore = common::palette::blue, .word_wrap = true}),
        picture("Picture1", 9600, 0, pictures::kEmblemWidth, pictures::kEmblemHeight, pictures::emblem),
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
    // Both boxes are read on every click, whatever law is picked.
    const double r = read_number("Text2");
    const double f = read_number("Text1");
    common::Result k;
    // If the law's text matches no row, k stays empty and so does tl, but the absorption is still
    // worked out.
    common::select_by_exact_text(text_of("Combo1"), kLaws, k);
    common::Result tl;
    if (k) tl = common::spreading_loss(r, *k);
    // The absorption per km times the range gives the total in dB. In the window's example, 21.6
    // dB over 20 km is 1.08 dB/km.
    const double a = common::thorp_absorption(f, kAbsorptionConstant) * r;
    // Both values are checked before either label is written, so the two labels never show results
    // from different clicks.
    if ((tl && !std::isfinite(*tl)) || !std::isfinite(a)) return;
    // Label3 is given tl even when tl is empty.
    show_pattern("Label3", tl, "###.0");
    show_pattern("Label9", a, "###.0");
}

FORMS_WINDOW("ondavera", "Form4", PropagationWindow);

}  // namespace suite
