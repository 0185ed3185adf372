/*
 * Builds the coherent-signals window from a fixed control list and keeps it redrawing. A 1 ms
 * timer calls calcolo, which runs a paced canvas pass that clears the window and draws the three
 * traces. Each pass uses the scroll bars' current values as the blue and black baselines, and the
 * pace set in the constructor spreads a pass over many display frames.
 */
#include "demos/coherdemo/coherent_signals_window.h"

#include "demos/coherdemo/traces.h"
#include "forms/describe.h"
#include "forms/windows.h"
#include "pictures/hydrophone_picture.h"

namespace coherdemo {
namespace {

using namespace forms::describe;
namespace palette = common::palette;

const forms::FormSpec kSpec{.name = "Form1", .caption = "Form1"};

// The bars move one twip per press on an arrow or on the trough.
const std::vector<forms::ControlSpec>& controls() {
    static const std::vector<forms::ControlSpec> list{
        picture("Image1(2)", 0, 120, 3240, 1515, pictures::hydrophone_picture_large),
        picture("Image1(1)", 120, 3720, 3240, 1515, pictures::hydrophone_picture_large),
        picture("Image1(0)", 0, 6840, 3240, 1515, pictures::hydrophone_picture_large),
        label("Label1", 11760, 2040, 1575, 360, "Incoerenza", {.font = bold(13.5), .fore = palette::black, .auto_size = true}),
        label("Label3", 13800, 2040, 1365, 360, "Coerenza", {.font = bold(13.5), .fore = palette::blue, .auto_size = true}),
        label("Label4", 360, 9240, 4830, 720, "I segnali coerenti",
              {.font = bold(29.25), .fore = palette::blue, .auto_size = true}),
        vertical_scroll_bar("VScroll2", 12240, 2400, 735, 4455, {.min = 4000, .max = 7400, .value = 7400}),
        vertical_scroll_bar("VScroll1", 13920, 2400, 735, 4455, {.min = 1000, .max = 5000, .value = 1000}),
        timer("Timer1", 0, 0, 1),
    };
    return list;
}

}  // namespace

CoherentSignalsWindow::CoherentSignalsWindow() : Form(kSpec, controls()) {
    // Without this pace a pass would appear all at once; with it, 165 circles show per frame.
    canvas().set_pace(kTraceCirclesPerFrame);
    control<forms::Timer>("Timer1").set_on_timer([this] { Timer1_Timer(); });
    set_tab_order({"VScroll1", "VScroll2"});
}

void CoherentSignalsWindow::Timer1_Timer() { calcolo(); }

void CoherentSignalsWindow::calcolo() {
    canvas().run_pass([this] {
        // VScroll1 gives the blue baseline and VScroll2 the black one, so the starting values put
        // blue at y = 1000 − h and black at 7400 − h.
        draw_traces(canvas(), control<forms::ScrollBar>("VScroll1").value(), control<forms::ScrollBar>("VScroll2").value());
    });
}

FORMS_PROGRAM("coherdemo", "Form1");
FORMS_WINDOW("coherdemo", "Form1", CoherentSignalsWindow);

}  // namespace coherdemo
