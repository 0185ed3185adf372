#include "suite/doppler/reflection_distance_window.h"

#include <cmath>

#include "common/key_filter.h"
#include "common/stepped_loop.h"
#include "common/whole_numbers.h"
#include "forms/windows.h"
#include "suite/doppler/doppler_formulas.h"
#include "suite/doppler/half_panel_graph.h"
#include "suite/doppler/reflection_sketch.h"
#include "suite/start/emblem.h"

namespace suite {
namespace {

using forms::ControlSpec;
using forms::FontSpec;
using forms::Kind;

const forms::FormSpec kSpec{.name = "Form8",
                            .caption = "Misura della distanza di un bersaglio attivo mediante la riflessione dal fondo"};

constexpr FontSpec kEntryFont{.points = 13.5, .bold = true};
constexpr FontSpec kCaptionFont{.points = 9.75, .bold = true};
constexpr FontSpec kAxisFont{.points = 8.25, .bold = true};

const std::vector<ControlSpec>& controls() {
    static const std::vector<ControlSpec> list{
        {.kind = Kind::Label, .name = "Label5", .left = 240, .top = 0, .width = 3135, .height = 495,
         .caption = "Impostazione dati:", .font = kEntryFont},
        {.kind = Kind::Label, .name = "Label1", .left = 120, .top = 600, .width = 1335, .height = 495,
         .caption = "Profondità  (h)       metri", .font = kCaptionFont},
        {.kind = Kind::TextBox, .name = "Text1", .left = 240, .top = 1200, .width = 855, .height = 465,
         .caption = "1", .font = kEntryFont},
        {.kind = Kind::Label, .name = "Label6", .left = 2040, .top = 600, .width = 2415, .height = 495,
         .caption = "Angolo di depressione  (b)          gradi", .font = kCaptionFont},
        {.kind = Kind::TextBox, .name = "Text2", .left = 2160, .top = 1200, .width = 735, .height = 375,
         .caption = "1", .font = kEntryFont},
        {.kind = Kind::Label, .name = "Label2", .left = 3240, .top = 1200, .width = 1695, .height = 255,
         .caption = "Limiti: da 5° a 50°", .fore = common::palette::red},
        {.kind = Kind::Picture, .name = "Picture1", .left = 2520, .top = 1680, .width = 3615, .height = 2175,
         .picture = reflection_sketch},
        {.kind = Kind::Button, .name = "Command1", .left = 120, .top = 3840, .width = 1455, .height = 720,
         .caption = "Calcolo", .font = kCaptionFont},
        {.kind = Kind::Label, .name = "Label4", .left = 3240, .top = 4080, .width = 1695, .height = 495,
         .caption = "Distanza   (d)         metri", .font = kCaptionFont},
        {.kind = Kind::Label, .name = "Label3", .left = 5040, .top = 4080, .width = 1095, .height = 495,
         .font = kEntryFont, .border = true},
        {.kind = Kind::Label, .name = "Label15", .left = 6120, .top = 4680, .width = 1935, .height = 1215,
         .caption = "Esempio di calcolo:           Per h = 1000 m e  b = 7°                                       "
                    "        Si ha: d =    16288 m",
         .fore = common::palette::blue},
        {.kind = Kind::Label, .name = "Label8", .left = 3860, .top = 5880, .width = 2175, .height = 615,
         .caption = "Il diagramma assume come valore di profondità il valore dell'impostazione dati"},
        {.kind = Kind::Label, .name = "Label10", .left = 120, .top = 5880, .width = 675, .height = 255,
         .caption = "100 Km", .font = kAxisFont, .transparent = true},
        {.kind = Kind::Label, .name = "Label9", .left = 15, .top = 5520, .width = 1215, .height = 255,
         .caption = "  distanza", .font = kAxisFont},
        {.kind = Kind::Label, .name = "Label11", .left = 240, .top = 8120, .width = 375, .height = 375,
         .caption = "0        0", .font = kAxisFont, .transparent = true},
        {.kind = Kind::Label, .name = "Label12", .left = 3600, .top = 8280, .width = 495, .height = 255,
         .caption = "50°", .font = kAxisFont},
        {.kind = Kind::Label, .name = "Label7", .left = 3855, .top = 8040, .width = 1935, .height = 255,
         .caption = "angolo di depressione", .font = kAxisFont},
        {.kind = Kind::Picture, .name = "Picture2", .left = 9600, .top = 0, .width = 2295, .height = 1095,
         .picture = emblem},
    };
    return list;
}

}  // namespace

ReflectionDistanceWindow::ReflectionDistanceWindow() : Form(kSpec, controls()) {
    filter_numeric({"Text1", "Text2"}, common::kSuiteDigits);
    control<forms::Button>("Command1").on_click = [this] { calcolodist(); };
    set_tab_order({"Command1", "Text2", "Text1"});
}

void ReflectionDistanceWindow::Form_Paint() { draw_half_panel_graph(canvas()); }

// The curve of the distance from 1 to 50 degrees at the entered depth, held
// at 100 km at the top of the panel, then the distance for the entered angle
// as a whole number of metres. An angle whose tangent is 0 (an empty field)
// gives no distance: the result stays as it was.
void ReflectionDistanceWindow::calcolodist() {
    canvas().clear();
    draw_half_panel_graph(canvas());
    const double b = read_number("Text2");
    const double h = read_number("Text1");
    common::stepped_loop(1, 50, 0.01, [&](double angle) {
        double d = reflection_distance(h, angle);
        if (d > 100000) d = 100000;
        plot_curve_point(canvas(), 500 + 64.4 * angle, 8240 - 0.0224 * d);
    });
    const double d = reflection_distance(h, b);
    if (!std::isfinite(d)) return;
    show_plain("Label3", common::whole_part(d));
}

FORMS_WINDOW("ondavera", "Form8", ReflectionDistanceWindow);

}  // namespace suite
