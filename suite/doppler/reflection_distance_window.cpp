/*
 * Describes the bottom-reflection distance window and computes its result. Form_Paint draws only
 * the half panel frame. calcolodist clears the canvas, redraws the frame and plots the distance
 * curve for the entered depth over 1° to 50°. It then writes the distance for the entered angle to
 * Label3 as a whole number. Both the curve and the result come from reflection_distance, d = 2h /
 * tan b.
 */
#include "suite/doppler/reflection_distance_window.h"

#include <cmath>

#include "common/key_filter.h"
#include "common/stepped_loop.h"
#include "common/whole_numbers.h"
#include "forms/describe.h"
#include "forms/windows.h"
#include "pictures/emblem.h"
#include "pictures/reflection_sketch.h"
#include "suite/doppler/doppler_formulas.h"
#include "suite/doppler/half_panel_graph.h"

namespace suite {
namespace {

using namespace forms::describe;

const forms::FormSpec kSpec{.name = "Form8",
                            .caption = "Misura della distanza di un bersaglio attivo mediante la riflessione dal fondo"};

// The list is built on the first call and returned by reference. Text1 takes the depth in metres
// and Text2 the depression angle in degrees. Picture1 sketches the geometry, and Label3 starts
// empty until a distance is written.
const std::vector<forms::ControlSpec>& controls() {
    static const std::vector<forms::ControlSpec> list{
        label("Label5", 240, 0, 3135, 495, "Impostazione dati:", {.font = bold(13.5)}),
        label("Label1", 120, 600, 1335, 495, "Profondità  (h)       metri", {.font = bold(9.75)}),
        entry_box("Text1", 240, 1200, 855, 465, "1", {.font = bold(13.5)}),
        label("Label6", 2040, 600, 2415, 495, "Angolo di depressione  (b)          gradi", {.font = bold(9.75)}),
        entry_box("Text2", 2160, 1200, 735, 375, "1", {.font = bold(13.5)}),
        label("Label2", 3240, 1200, 1695, 255, "Limiti: da 5° a 50°", {.fore = common::palette::red}),
        picture("Picture1", 2520, 1680, 3615, 2175, pictures::reflection_sketch),
        button("Command1", 120, 3840, 1455, 720, "Calcolo", {.font = bold(9.75)}),
        label("Label4", 3240, 4080, 1695, 495, "Distanza   (d)         metri", {.font = bold(9.75)}),
        label("Label3", 5040, 4080, 1095, 495, "", {.font = bold(13.5), .border = true}),
        label("Label15", 6120, 4680, 1935, 1215,
              "Esempio di calcolo:           Per h = 1000 m e  b = 7°                                       "
              "        Si ha: d =    16288 m",
              {.fore = common::palette::blue}),
        label("Label8", 3860, 5880, 2175, 615,
              "Il diagramma assume come valore di profondità il valore dell'impostazione dati"),
        label("Label10", 120, 5880, 675, 255, "100 Km", {.font = bold(8.25), .transparent = true}),
        label("Label9", 15, 5520, 1215, 255, "  distanza", {.font = bold(8.25)}),
        label("Label11", 240, 8120, 375, 375, "0        0", {.font = bold(8.25), .transparent = true}),
        label("Label12", 3600, 8280, 495, 255, "50°", {.font = bold(8.25)}),
        label("Label7", 3855, 8040, 1935, 255, "angolo di depressione", {.font = bold(8.25)}),
        picture("Picture2", 9600, 0, pictures::kEmblemWidth, pictures::kEmblemHeight, pictures::emblem),
    };
    return list;
}

}  // namespace

ReflectionDistanceWindow::ReflectionDistanceWindow() : Form(kSpec, controls()) {
    filter_numeric({"Text1", "Text2"}, common::kSuiteDigits);
    control<forms::Button>("Command1").on_click = [this] { calcolodist(); };
    // The tab order starts at the button, then goes to the angle and then the depth.
    set_tab_order({"Command1", "Text2", "Text1"});
}

void ReflectionDistanceWindow::Form_Paint() { draw_half_panel_graph(canvas()); }

// The curve of the distance from 1 to 50 degrees at the entered depth, held
// at 100 km at the top of the panel, then the distance for the entered angle
// as a whole number of metres. An angle whose tangent is 0 (an empty field)
// gives no distance: the result stays as it was.
void ReflectionDistanceWindow::calcolodist() {
    canvas().clear();
    // The frame must be redrawn here because the clear on the line above removes it.
    draw_half_panel_graph(canvas());
    const double b = read_number("Text2");
    const double h = read_number("Text1");
    // The angle runs from 1° to 50° in 0.01° steps. x = 500 + 64.4·angle puts 1° at 564.4 and 50°
    // at 3720. y = 8240 − 0.0224·d puts 100,000 m at 6000, the top of the panel. At h = 1000, 1°
    // gives 2000 / tan 1° ≈ 114,600 m, which is held at the top.
    common::stepped_loop(1, 50, 0.01, [&](double angle) {
        double d = reflection_distance(h, angle);
        if (d > 100000) d = 100000;
        plot_curve_point(canvas(), 500 + 64.4 * angle, 8240 - 0.0224 * d);
    });
    // The curve is already drawn at this point, so it appears even when this distance is not
    // finite. For the example in blue, h = 1000 and b = 7 give 2000 / tan 7° ≈ 16,288.8 m, shown
    // as 16288.
    const double d = reflection_distance(h, b);
    if (!std::isfinite(d)) return;
    show_plain("Label3", common::whole_part(d));
}

// Registers this class under "ondavera" with the form name Form8.
FORMS_WINDOW("ondavera", "Form8", ReflectionDistanceWindow);

}  // namespace suite
