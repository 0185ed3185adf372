#include "suite/noise/ship_noise_curves.h"

#include "forms/windows.h"
#include "suite/noise/noise_curves.h"
#include "suite/noise/ship_speeds.h"
#include "suite/start/emblem.h"

namespace suite {
namespace {

using forms::ControlSpec;
using forms::FontSpec;
using forms::Kind;
namespace palette = common::palette;

// The curves' slope, dB an octave (the calculator uses 6.67).
constexpr double kSlope = 6.667;

const forms::FormSpec kSpec{.name = "Form11", .caption = "Grafici dell'andamento spettrale del rumore emesso da un C.T."};

constexpr FontSpec kLegendFont{.points = 13.5, .bold = true};

const std::vector<ControlSpec>& controls() {
    static const std::vector<ControlSpec> list{
        {.kind = Kind::Label, .name = "Label9", .left = 840, .top = 240, .width = 2295, .height = 615,
         .caption = "(SL) dB/microPa/Hz*", .font = FontSpec{.points = 9.75, .bold = true}, .transparent = true},
        {.kind = Kind::Label, .name = "Label10", .left = 840, .top = 480, .width = 2055, .height = 495,
         .caption = "* si legga radice di Hz     ad 1 metro", .font = FontSpec{.points = 8.25, .bold = true},
         .transparent = true},
        {.kind = Kind::Label, .name = "Label7", .left = 120, .top = 120, .width = 720, .height = 255,
         .caption = "200 dB", .transparent = true},
        {.kind = Kind::Label, .name = "Label8", .left = 120, .top = 6480, .width = 375, .height = 255,
         .caption = "0 dB", .transparent = true},
        // The scale opens with three blanks more than the sea-noise scale, which
        // stands 120 twips in: at the window's edge every mark would stand 7
        // pixels right of its decade line, so the caption starts 105 twips out.
        {.kind = Kind::Label, .name = "Label1", .left = -105, .top = 6720, .width = 10860, .height = 300,
         .caption = "    .1                                        1                                     10   "
                    "                                 100      KHz",
         .font = FontSpec{.points = 12, .bold = true}, .auto_size = true},
        {.kind = Kind::Label, .name = "Label6", .left = 9840, .top = 1800, .width = 1935, .height = 375,
         .caption = "Velocità del C.T.", .font = FontSpec{.points = 9.75, .bold = true}},
        {.kind = Kind::Label, .name = "Label2", .left = 10200, .top = 2160, .width = 1095, .height = 375,
         .caption = "10 nodi", .font = kLegendFont, .fore = palette::red},
        {.kind = Kind::Label, .name = "Label3", .left = 10200, .top = 2520, .width = 1215, .height = 375,
         .caption = "15 nodi", .font = kLegendFont, .fore = palette::yellow},
        {.kind = Kind::Label, .name = "Label4", .left = 10200, .top = 2880, .width = 1215, .height = 375,
         .caption = "20 nodi", .font = kLegendFont, .fore = palette::green},
        {.kind = Kind::Label, .name = "Label5", .left = 10200, .top = 3240, .width = 1215, .height = 375,
         .caption = "25 nodi", .font = kLegendFont, .fore = palette::blue},
        {.kind = Kind::Picture, .name = "Picture1", .left = 9600, .top = 0, .width = 2295, .height = 1095,
         .picture = emblem},
    };
    return list;
}

}  // namespace

ShipNoiseCurves::ShipNoiseCurves() : Form(kSpec, controls()) {}

// Four curves of 99,900 points, 32 twips a dB: 0 dB on the bottom axis,
// 200 dB on the top line of the frame.
void ShipNoiseCurves::Form_Paint() {
    draw_noise_curves(canvas(), kSlope, 32, kShipSpeeds,
                      [](double level_at_1khz, double fall) { return common::ship_noise_level(level_at_1khz, fall); });
}

FORMS_WINDOW("ondavera", "Form11", ShipNoiseCurves);

}  // namespace suite
