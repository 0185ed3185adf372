#include "suite/noise/sea_noise_curves.h"

#include "forms/windows.h"
#include "suite/noise/noise_curves.h"
#include "suite/noise/sea_states.h"
#include "pictures/emblem.h"

namespace suite {
namespace {

using forms::ControlSpec;
using forms::FontSpec;
using forms::Kind;
namespace palette = common::palette;

const forms::FormSpec kSpec{.name = "Form10", .caption = "Grafici del livello spettrale del rumore del mare"};

constexpr FontSpec kLegendFont{.points = 13.5, .bold = true};

const std::vector<ControlSpec>& controls() {
    static const std::vector<ControlSpec> list{
        {.kind = Kind::Label, .name = "Label9", .left = 840, .top = 240, .width = 2295, .height = 255,
         .caption = "(NL)  dB/microPa/Hz*", .font = FontSpec{.points = 9.75, .bold = true}, .transparent = true},
        {.kind = Kind::Label, .name = "Label12", .left = 840, .top = 480, .width = 2055, .height = 255,
         .caption = "* si legga radice di Hz", .font = FontSpec{.points = 8.25, .bold = true}},
        {.kind = Kind::Label, .name = "Label8", .left = 120, .top = 120, .width = 615, .height = 255,
         .caption = "100 dB", .transparent = true},
        {.kind = Kind::Label, .name = "Label11", .left = 120, .top = 6480, .width = 375, .height = 255,
         .caption = "0 dB", .transparent = true},
        {.kind = Kind::Label, .name = "Label1", .left = 120, .top = 6720, .width = 10635, .height = 300,
         .caption = " .1                                        1                                     10       "
                    "                             100      KHz",
         .font = FontSpec{.points = 12, .bold = true}, .auto_size = true},
        {.kind = Kind::Label, .name = "Label10", .left = 9960, .top = 1320, .width = 1575, .height = 255,
         .caption = "Stato del mare", .font = FontSpec{.points = 9.75, .bold = true}},
        {.kind = Kind::Label, .name = "Label2", .left = 10320, .top = 1680, .width = 1095, .height = 375,
         .caption = "SS = 0", .font = kLegendFont, .fore = palette::red},
        {.kind = Kind::Label, .name = "Label3", .left = 10320, .top = 2040, .width = 1215, .height = 375,
         .caption = "SS = 1/2", .font = kLegendFont, .fore = palette::yellow},
        {.kind = Kind::Label, .name = "Label4", .left = 10320, .top = 2400, .width = 1215, .height = 375,
         .caption = "SS = 1", .font = kLegendFont, .fore = palette::green},
        {.kind = Kind::Label, .name = "Label5", .left = 10320, .top = 2760, .width = 1215, .height = 375,
         .caption = "SS = 2", .font = kLegendFont, .fore = palette::blue},
        {.kind = Kind::Label, .name = "Label6", .left = 10320, .top = 3120, .width = 1335, .height = 375,
         .caption = "SS = 4", .font = kLegendFont},
        {.kind = Kind::Label, .name = "Label7", .left = 10320, .top = 3480, .width = 1455, .height = 615,
         .caption = "SS = 6", .font = kLegendFont, .fore = palette::highlight_text},
        {.kind = Kind::Picture, .name = "Picture1", .left = 9600, .top = 0, .width = 2295, .height = 1095,
         .picture = pictures::emblem},
    };
    return list;
}

}  // namespace

SeaNoiseCurves::SeaNoiseCurves() : Form(kSpec, controls()) {}

// Six curves of 99,900 points, 64 twips a dB: 0 dB on the bottom axis,
// 100 dB on the top line of the frame.
void SeaNoiseCurves::Form_Paint() {
    draw_noise_curves(canvas(), common::kSeaNoiseSlope, 64, kSeaStates,
                      [](double offset, double fall) { return common::sea_noise_level(fall, offset); });
}

FORMS_WINDOW("ondavera", "Form10", SeaNoiseCurves);

}  // namespace suite
