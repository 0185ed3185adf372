/*
 * Describes the sea noise window, which takes no input. The constructor only builds the form. Each
 * Form_Paint draws the reference curves for the rows of kSeaStates through draw_noise_curves. The
 * fixed labels give the dB scale, the 0.1 to 100 kHz log frequency scale and the sea-state legend.
 */
#include "suite/noise/sea_noise_curves.h"

#include "forms/describe.h"
#include "forms/windows.h"
#include "pictures/emblem.h"
#include "suite/noise/noise_curves.h"
#include "suite/noise/sea_states.h"

namespace suite {
namespace {

using namespace forms::describe;
namespace palette = common::palette;

// Form10 is also the name the FORMS_WINDOW registration at the end uses.
const forms::FormSpec kSpec{.name = "Form10", .caption = "Grafici del livello spettrale del rumore del mare"};

// The list is built on the first call and returned by reference. Label8 (100 dB) and Label11 (0
// dB) sit at y 120 and 6480, near y = 200 and y = 6600, where the curves put 100 dB and 0 dB.
const std::vector<forms::ControlSpec>& controls() {
    static const std::vector<forms::ControlSpec> list{
        label("Label9", 840, 240, 2295, 255, "(NL)  dB/microPa/Hz*", {.font = bold(9.75), .transparent = true}),
        label("Label12", 840, 480, 2055, 255, "* si legga radice di Hz", {.font = bold(8.25)}),
        label("Label8", 120, 120, 615, 255, "100 dB", {.transparent = true}),
        label("Label11", 120, 6480, 375, 255, "0 dB", {.transparent = true}),
        label("Label1", 120, 6720, 10635, 300,
              " .1                                        1                                     10       "
              "                             100      KHz",
              {.font = bold(12), .auto_size = true}),
        label("Label10", 9960, 1320, 1575, 255, "Stato del mare", {.font = bold(9.75)}),
        label("Label2", 10320, 1680, 1095, 375, "SS = 0", {.font = bold(13.5), .fore = palette::red}),
        label("Label3", 10320, 2040, 1215, 375, "SS = 1/2", {.font = bold(13.5), .fore = palette::yellow}),
        label("Label4", 10320, 2400, 1215, 375, "SS = 1", {.font = bold(13.5), .fore = palette::green}),
        label("Label5", 10320, 2760, 1215, 375, "SS = 2", {.font = bold(13.5), .fore = palette::blue}),
        label("Label6", 10320, 3120, 1335, 375, "SS = 4", {.font = bold(13.5)}),
        label("Label7", 10320, 3480, 1455, 615, "SS = 6", {.font = bold(13.5), .fore = palette::highlight_text}),
        picture("Picture1", 9600, 0, pictures::kEmblemWidth, pictures::kEmblemHeight, pictures::emblem),
    };
    return list;
}

}  // namespace

// There are no fields or buttons to wire up, so the constructor does nothing beyond building the
// form.
SeaNoiseCurves::SeaNoiseCurves() : Form(kSpec, controls()) {}

// Six curves of 99,900 points, 64 twips a dB: 0 dB on the bottom axis,
// 100 dB on the top line of the frame.
void SeaNoiseCurves::Form_Paint() {
    // draw_noise_curves calls level(value, fall), but sea_noise_level takes the fall first, so the
    // lambda swaps the two arguments. At 64 per dB, 100 dB lands at 6600 − 6400 = 200.
    draw_noise_curves(canvas(), common::kSeaNoiseSlope, 64, kSeaStates,
                      [](double offset, double fall) { return common::sea_noise_level(fall, offset); });
}

// Registers this class under "ondavera" with the form name Form10.
FORMS_WINDOW("ondavera", "Form10", SeaNoiseCurves);

}  // namespace suite
