#include "suite/propagation/propagation_curves.h"

#include <cmath>

#include "common/frames.h"
#include "common/propagation.h"
#include "common/stepped_loop.h"
#include "forms/windows.h"

namespace suite {
namespace {

using common::SpreadingLaw;
using forms::ControlSpec;
using forms::FontSpec;
using forms::Kind;
namespace palette = common::palette;

constexpr FontSpec bold(double points) { return {.points = points, .bold = true}; }

const forms::FormSpec kSpec{.name = "Form14", .caption = "Grafico dell'attenuazione per propagazione"};

const std::vector<ControlSpec>& controls() {
    static const std::vector<ControlSpec> list{
        {.kind = Kind::Label, .name = "Label6", .left = 15, .top = 135, .width = 840, .height = 495,
         .caption = "TL     100 dB  ", .font = bold(9.75), .transparent = true, .word_wrap = true},
        {.kind = Kind::Label, .name = "Label5", .left = 15, .top = 4750, .width = 780, .height = 480,
         .caption = "60 dB            0", .font = bold(9.75), .transparent = true, .word_wrap = true},
        {.kind = Kind::Label, .name = "Label10", .left = 8160, .top = 120, .width = 2535, .height = 255,
         .caption = "Attenuazione per un solo percorso"},
        {.kind = Kind::Label, .name = "Label3", .left = 7095, .top = 1095, .width = 2445, .height = 240,
         .caption = "Att. per propag. sferica ", .font = bold(9.75), .fore = palette::red, .auto_size = true},
        {.kind = Kind::Label, .name = "Label4", .left = 7095, .top = 1695, .width = 3525, .height = 240,
         .caption = "Att. per  propag. sferico/cilindrica ", .font = bold(9.75), .fore = palette::blue,
         .auto_size = true},
        {.kind = Kind::Label, .name = "Label11", .left = 7440, .top = 4920, .width = 615, .height = 255,
         .caption = "distanza"},
        {.kind = Kind::Label, .name = "Label1", .left = 6720, .top = 5040, .width = 975, .height = 255,
         .caption = "100 Km", .font = bold(8.25), .transparent = true},
        {.kind = Kind::Label, .name = "Label7", .left = 120, .top = 5700, .width = 660, .height = 435,
         .caption = "alfa      40 dB", .font = bold(8.25), .transparent = true, .word_wrap = true},
        {.kind = Kind::Label, .name = "Label9", .left = 3840, .top = 6120, .width = 2205, .height = 555,
         .caption = "Alfa:   Attenuazione per assorbimento (eq. di Thorp) un solo percorso  in dB/Km",
         .fore = palette::black},
        {.kind = Kind::Label, .name = "Label2", .left = 0, .top = 8040, .width = 495, .height = 375,
         .caption = "0 dB        0", .font = bold(8.25), .transparent = true, .word_wrap = true},
        {.kind = Kind::Label, .name = "Label12", .left = 3900, .top = 8095, .width = 705, .height = 195,
         .caption = "frequenza", .transparent = true, .auto_size = true},
        {.kind = Kind::Label, .name = "Label8", .left = 3480, .top = 8280, .width = 795, .height = 195,
         .caption = "100  KHz", .font = bold(8.25), .transparent = true, .auto_size = true},
    };
    return list;
}

// Upper panel: 60 dB on its bottom line, 112 twips a dB, 64.4 twips a km.
// Lower panel: 0 dB/km on its bottom line, 56 twips a dB/km, 32.2 twips a kHz.
constexpr double kLossBottom = 4980, kTwipsPerDb = 112, kTwipsPerKm = 64.4;
constexpr double kAlphaBottom = 8240, kTwipsPerDbKm = 56, kTwipsPerKhz = 32.2;
constexpr double kAbsorptionConstant = 0.003;

}  // namespace

PropagationCurves::PropagationCurves() : Form(kSpec, controls()) {}

void PropagationCurves::Form_Paint() {
    common::Surface& s = canvas();
    common::draw_dot_grid(s, 500, 500, common::kFullPanel);
    s.line(500, 4980, 7100, 4980);
    s.line(500, 500, 500, 4980);
    common::draw_dot_grid(s, 500, 6000, common::kHalfPanel);
    s.line(500, 6000, 500, 8240);
    s.line(500, 8240, 3880, 8240);

    const double spherical = common::spreading_coefficient(SpreadingLaw::Spherical);
    const double cylindrical = common::spreading_coefficient(SpreadingLaw::SphericalThenCylindrical);
    common::stepped_loop(1, 100, 0.1, [&](double r) {
        const double x = 500 + kTwipsPerKm * r;
        s.point(x, kLossBottom - kTwipsPerDb * (spherical * std::log10(r)), palette::red);
        s.point(x, kLossBottom - kTwipsPerDb * (cylindrical * std::log10(r)), palette::blue);
    });
    common::stepped_loop(0, 100, 0.01, [&](double f) {
        s.point(500 + kTwipsPerKhz * f, kAlphaBottom - kTwipsPerDbKm * common::thorp_absorption(f, kAbsorptionConstant),
                palette::black);
    });
}

FORMS_WINDOW("ondavera", "Form14", PropagationCurves);

}  // namespace suite
