/*
 * Describes the Doppler window and draws its answer. Form_Paint draws only the half grid panel.
 * calcoldopp clears the canvas, redraws that panel and writes the shift for the entered frequency
 * and speed to Label3. It then plots the shift against operating frequency at that speed, through
 * doppler_shift and plot_curve_point. The fixed labels mark the graph's scale: 0 at the origin, 5
 * kHz of shift at the top and 100 kHz of operating frequency along the bottom.
 */
#include "suite/doppler/doppler_window.h"

#include <cmath>

#include "common/key_filter.h"
#include "common/stepped_loop.h"
#include "forms/describe.h"
#include "forms/windows.h"
#include "pictures/emblem.h"
#include "suite/doppler/doppler_formulas.h"
#include "suite/doppler/half_panel_graph.h"

namespace suite {
namespace {

using namespace forms::describe;

// No form font is set here, so every control that needs one names its own.
const forms::FormSpec kSpec{.name = "Form7", .caption = "Calcolo della frequenza doppler"};

// The list is built on the first call and returned by reference. Text1 takes the operating
// frequency in kHz and Text2 the speed in knots. Label3 starts empty and receives the shift in Hz.
const std::vector<forms::ControlSpec>& controls() {
    static const std::vector<forms::ControlSpec> list{
        label("Label5", 360, 0, 3135, 495, "Impostazione dati:", {.font = bold(13.5)}),
        label("Label1", 240, 600, 1575, 255, "Ftx   in   KHz", {.font = bold(9.75)}),
        entry_box("Text1", 480, 1200, 735, 375, "1", {.font = bold(13.5)}),
        label("Label6", 2280, 600, 1815, 255, "Velocità in nodi", {.font = bold(9.75)}),
        entry_box("Text2", 2640, 1200, 735, 375, "1", {.font = bold(13.5)}),
        button("Command1", 120, 3840, 1455, 720, "Calcolo", {.font = bold(9.75)}),
        label("Label4", 2520, 4200, 2640, 255, "Frequenza doppler in Hz", {.font = bold(9.75)}),
        label("Label3", 5160, 4080, 855, 495, "", {.font = bold(13.5), .border = true}),
        label("Label9", 6000, 4680, 1935, 855,
              "Esempio di calcolo:           Per F= 10 KHz                     V = 15nodi                 "
              "         Si ha   F.doppler = 104 Hz",
              {.fore = common::palette::blue, .word_wrap = true}),
        label("Label8", 4100, 6120, 2175, 615,
              "Il diagramma assume come velocità del mezzo il valore dell'impostazione dati"),
        label("Label10", 0, 5880, 615, 255, "5 KHz", {.font = bold(8.25), .transparent = true}),
        label("Label2", 0, 5640, 1935, 255, "\" frequenza doppler\"", {.font = bold(8.25)}),
        label("Label11", 360, 8130, 465, 435, "0       0", {.font = bold(8.25), .transparent = true}),
        label("Label12", 3480, 8400, 735, 255, "100 KHz", {.font = bold(8.25)}),
        label("Label7", 3855, 8160, 1995, 255, " \"frequenza operativa\"", {.font = bold(8.25)}),
        picture("Picture1", 9600, 0, pictures::kEmblemWidth, pictures::kEmblemHeight, pictures::emblem),
    };
    return list;
}

}  // namespace

DopplerWindow::DopplerWindow() : Form(kSpec, controls()) {
    filter_numeric({"Text1", "Text2"}, common::kSuiteDigits);
    control<forms::Button>("Command1").on_click = [this] { calcoldopp(); };
    // The tab order runs from the frequency to the speed to the button.
    set_tab_order({"Text1", "Text2", "Command1"});
}

void DopplerWindow::Form_Paint() { draw_half_panel_graph(canvas()); }

// The shift, then its curve from 0 to 100 kHz at the entered speed, held at
// 5000 Hz at the top of the panel. A shift too large for a double leaves the
// result as it was and draws no curve.
void DopplerWindow::calcoldopp() {
    canvas().clear();
    // The frame must be redrawn here because the clear on the line above removes it.
    draw_half_panel_graph(canvas());
    const double v = read_number("Text2");
    const double f = read_number("Text1");
    // Worked value: 10 kHz at 15 knots gives 10 × 15 × 0.69 = 103.5 Hz, and the example in blue
    // shows 104.
    const double fd = doppler_shift(f, v);
    if (!std::isfinite(fd)) return;
    show_pattern("Label3", fd, "#####");
    // fx runs from 0 to 100 kHz in 0.001 steps. x = 500 + 32.2·fx puts 100 kHz at 3720. y = 8240 −
    // 0.448·fs puts 0 Hz on the bottom axis and the 5000 Hz cap at 6000, the top of the panel. At
    // 15 knots the cap would be reached only above 5000 / 10.35 ≈ 483 kHz, so that whole curve
    // stays below it.
    common::stepped_loop(0, 100, 0.001, [&](double fx) {
        double fs = doppler_shift(fx, v);
        if (fs > 5000) fs = 5000;
        plot_curve_point(canvas(), 500 + 32.2 * fx, 8240 - 0.448 * fs);
    });
}

// Registers this class under "ondavera" with the form name Form7.
FORMS_WINDOW("ondavera", "Form7", DopplerWindow);

}  // namespace suite
