#include "suite/noise/ship_noise_curves.h"

#include "forms/describe.h"
#include "forms/windows.h"
#include "pictures/emblem.h"
#include "suite/noise/noise_curves.h"
#include "suite/noise/ship_speeds.h"

namespace suite {
namespace {

using namespace forms::describe;
namespace palette = common::palette;

// The curves' slope, dB an octave (the calculator uses 6.67).
constexpr double kSlope = 6.667;

const forms::FormSpec kSpec{.name = "Form11", .caption = "Grafici dell'andamento spettrale del rumore emesso da un C.T."};

const std::vector<forms::ControlSpec>& controls() {
    static const std::vector<forms::ControlSpec> list{
        label("Label9", 840, 240, 2295, 615, "(SL) dB/microPa/Hz*", {.font = bold(9.75), .transparent = true}),
        label("Label10", 840, 480, 2055, 495, "* si legga radice di Hz     ad 1 metro",
              {.font = bold(8.25), .transparent = true}),
        label("Label7", 120, 120, 720, 255, "200 dB", {.transparent = true}),
        label("Label8", 120, 6480, 375, 255, "0 dB", {.transparent = true}),
        // The scale opens with three blanks more than the sea-noise scale, which
        // stands 120 twips in: at the window's edge every mark would stand 7
        // pixels right of its decade line, so the caption starts 105 twips out.
        label("Label1", -105, 6720, 10860, 300,
              "    .1                                        1                                     10   "
              "                                 100      KHz",
              {.font = bold(12), .auto_size = true}),
        label("Label6", 9840, 1800, 1935, 375, "Velocità del C.T.", {.font = bold(9.75)}),
        label("Label2", 10200, 2160, 1095, 375, "10 nodi", {.font = bold(13.5), .fore = palette::red}),
        label("Label3", 10200, 2520, 1215, 375, "15 nodi", {.font = bold(13.5), .fore = palette::yellow}),
        label("Label4", 10200, 2880, 1215, 375, "20 nodi", {.font = bold(13.5), .fore = palette::green}),
        label("Label5", 10200, 3240, 1215, 375, "25 nodi", {.font = bold(13.5), .fore = palette::blue}),
        picture("Picture1", 9600, 0, pictures::kEmblemWidth, pictures::kEmblemHeight, pictures::emblem),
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
