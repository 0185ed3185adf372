/*
 * Describes the rectangular source window and computes its single result. Unlike the pattern
 * windows, it derives straight from Form. The constructor limits the three fields to digits and
 * wires Command1 to calcologuad. calcologuad reads the frequency, width and height, derives the
 * wavelength and the DI, and writes the DI to Label3. It draws no graph and has no Form_Paint.
 */
#include "suite/directivity/rectangular_source_window.h"

#include <cmath>
#include <string>

#include "common/directivity.h"
#include "common/key_filter.h"
#include "common/sound.h"
#include "forms/describe.h"
#include "forms/windows.h"
#include "pictures/emblem.h"

namespace suite {
namespace {

using namespace forms::describe;

// Form9 is also the name the FORMS_WINDOW registration at the end uses.
const forms::FormSpec kSpec{
    .name = "Form9",
    .caption = "Calcolo del guadagno di direttività di una sorgente rettangolare o quadrata",
    .font = bold(9.75),
};

// The worked example that Label15 shows in blue: 10 kHz with a 50 cm by 90 cm source gives a DI of
// 23.8 dB.
const std::string kExample = "Esempio di calcolo:" + std::string(11, ' ') + "Per F= 10 KHz" + std::string(22, ' ') +
                             "a = 50 cm;  b = 90 cm" + std::string(53, ' ') + "Si ha:  DI  =  23.8 dB";

// The list is built on the first call and returned by reference, so every window shares it. Text1
// takes kHz, Text2 the width in cm and Text3 the height in cm, and all three start at 1. Label3
// starts empty and is the only result.
const std::vector<forms::ControlSpec>& controls() {
    static const std::vector<forms::ControlSpec> list{
        label("Label5", 240, 0, 0, 330, "Impostazione dati:", {.font = bold(13.5), .auto_size = true}),
        entry_box("Text1", 120, 1200, 735, 375, "1", {.font = bold(13.5)}),
        label("Label1", 120, 840, 0, 255, "Freq. KHz", {.font = bold(9.75), .auto_size = true}),
        entry_box("Text2", 2160, 1200, 735, 375, "1", {.font = bold(13.5)}),
        label("Label6", 1920, 840, 0, 255, "Larghezza cm.", {.font = bold(9.75), .auto_size = true}),
        entry_box("Text3", 4080, 1200, 735, 375, "1", {.font = bold(13.5)}),
        label("Label2", 3960, 840, 0, 255, "Altezza  cm.", {.font = bold(9.75), .auto_size = true}),
        button("Command1", 480, 3840, 1455, 720, "Calcolo"),
        label("Label4", 2760, 4200, 0, 255, "(DI) Guadagno in dB", {.font = bold(9.75), .auto_size = true}),
        label("Label3", 5040, 4080, 855, 495, "", {.font = bold(13.5), .border = true}),
        label("Label15", 6000, 4680, 1935, 1215, kExample,
              {.font = plain(8.25), .fore = common::palette::blue, .word_wrap = true}),
        picture("Picture1", 9600, 0, pictures::kEmblemWidth, pictures::kEmblemHeight, pictures::emblem),
    };
    return list;
}

}  // namespace

RectangularSourceWindow::RectangularSourceWindow() : Form(kSpec, controls()) {
    filter_numeric({"Text1", "Text2", "Text3"}, common::kSuiteDigits);
    // The tab order starts at the button, then goes to width, frequency and height.
    set_tab_order({"Command1", "Text2", "Text1", "Text3"});
    control<forms::Button>("Command1").on_click = [this] { calcologuad(); };
}

// A zero width, height or frequency, or a product of width and height whose
// logarithm has no finite value, leaves the result as it was.
void RectangularSourceWindow::calcologuad() {
    const double f = read_number("Text1");
    const double w = read_number("Text2");
    const double h = read_number("Text3");
    if (w == 0 || h == 0 || f == 0) return;
    // The width and height are passed as entered, in the centimetres their captions ask for.
    const double di = common::rectangle_directivity_index(w, h, common::wavelength(f));
    if (!std::isfinite(di)) return;
    show_pattern("Label3", di, "##.#");
}

// Registers this class under "ondavera" with the form name Form9.
FORMS_WINDOW("ondavera", "Form9", RectangularSourceWindow);

}  // namespace suite
