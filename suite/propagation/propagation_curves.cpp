/*
 * Draws a figure of two panels. The upper one shows spreading loss against range for the spherical
 * law and the spherical-then-cylindrical law; the lower one shows Thorp's absorption against
 * frequency. Form_Paint draws the dot grids and axes first. It then plots each curve point by
 * point, turning values into twips with the scale constants here.
 */
#include "suite/propagation/propagation_curves.h"

#include <cmath>

#include "common/frames.h"
#include "common/propagation.h"
#include "common/stepped_loop.h"
#include "forms/describe.h"
#include "forms/windows.h"

namespace suite {
namespace {

using common::SpreadingLaw;
using namespace forms::describe;
namespace palette = common::palette;

const forms::FormSpec kSpec{.name = "Form14", .caption = "Grafico dell'attenuazione per propagazione"};

const std::vector<forms::ControlSpec>& controls() {
    static const std::vector<forms::ControlSpec> list{
        label("Label6", 15, 135, 840, 495, "TL     100 dB  ",
              {.font = bold(9.75), .transparent = true, .word_wrap = true}),
        label("Label5", 15, 4750, 780, 480, "60 dB            0",
              {.font = bold(9.75), .transparent = true, .word_wrap = true}),
        label("Label10", 8160, 120, 2535, 255, "Attenuazione per un solo percorso"),
        label("Label3", 7095, 1095, 2445, 240, "Att. per propag. sferica ",
              {.font = bold(9.75), .fore = palette::red, .auto_size = true}),
        label("Label4", 7095, 1695, 3525, 240, "Att. per  propag. sferico/cilindrica ",
              {.font = bold(9.75), .fore = palette::blue, .auto_size = true}),
        label("Label11", 7440, 4920, 615, 255, "distanza"),
        label("Label1", 6720, 5040, 975, 255, "100 Km", {.font = bold(8.25), .transparent = true}),
        label("Label7", 120, 5700, 660, 435, "alfa      40 dB",
              {.font = bold(8.25), .transparent = true, .word_wrap = true}),
        label("Label9", 3840, 6120, 2205, 555,
              "Alfa:   Attenuazione per assorbimento (eq. di Thorp) un solo percorso  in dB/Km",
              {.fore = palette::black}),
        label("Label2", 0, 8040, 495, 375, "0 dB        0",
              {.font = bold(8.25), .transparent = true, .word_wrap = true}),
        label("Label12", 3900, 8095, 705, 195, "frequenza", {.transparent = true, .auto_size = true}),
        label("Label8", 3480, 8280, 795, 195, "100  KHz", {.font = bold(8.25), .transparent = true, .auto_size = true}),
    };
    return list;
}

// Upper panel: 60 dB on its bottom line, 112 twips a dB, 64.4 twips a km.
// Lower panel: 0 dB/km on its bottom line, 56 twips a dB/km, 32.2 twips a kHz.
constexpr double kLossBottom = 4980, kTwipsPerDb = 112, kTwipsPerKm = 64.4;
// On the lower panel, 40 dB/km reaches 8240 - 56 * 40 = 6000, the top of its grid. 100 kHz lands
// at 500 + 32.2 * 100 = 3720, short of the axis end at 3880.
constexpr double kAlphaBottom = 8240, kTwipsPerDbKm = 56, kTwipsPerKhz = 32.2;
// The same constant term as the calculator window's, so the curve agrees with its results.
constexpr double kAbsorptionConstant = 0.003;

}  // namespace

PropagationCurves::PropagationCurves() : Form(kSpec, controls()) {}

void PropagationCurves::Form_Paint() {
    common::Surface& s = canvas();
    common::draw_dot_grid(s, 500, 500, common::kFullPanel);
    // The bottom and left axes of the upper panel, then the left and bottom axes of the lower one.
    s.line(500, 4980, 7100, 4980);
    s.line(500, 500, 500, 4980);
    common::draw_dot_grid(s, 500, 6000, common::kHalfPanel);
    s.line(500, 6000, 500, 8240);
    s.line(500, 8240, 3880, 8240);

    const double spherical = common::spreading_coefficient(SpreadingLaw::Spherical);
    const double cylindrical = common::spreading_coefficient(SpreadingLaw::SphericalThenCylindrical);
    // At r = 1 km the log is 0, so both loss curves start on the bottom line at x = 564.4, and r =
    // 100 km falls at x = 6940, inside the 7100 axis. The panel's 4480 twips of height hold 40 dB
    // at 112 twips a dB.
    common::stepped_loop(1, 100, 0.1, [&](double r) {
        const double x = 500 + kTwipsPerKm * r;
        s.point(x, kLossBottom - kTwipsPerDb * (spherical * std::log10(r)), palette::red);
        s.point(x, kLossBottom - kTwipsPerDb * (cylindrical * std::log10(r)), palette::blue);
    });
    // Frequency starts at 0 kHz, but range starts at 1 km, since log10 of a range of 0 would be
    // infinite.
    common::stepped_loop(0, 100, 0.01, [&](double f) {
        s.point(500 + kTwipsPerKhz * f, kAlphaBottom - kTwipsPerDbKm * common::thorp_absorption(f, kAbsorptionConstant),
                palette::black);
    });
}

FORMS_WINDOW("ondavera", "Form14", PropagationCurves);

}  // namespace suite
