/*
 * Describes the line base window and works out its results. The form and its controls are fixed
 * descriptions handed to PatternWindow, which wires Calcolo to dircalc. dircalc clears the graph
 * and reads the length and the frequency. It then derives the wavelength and the line's
 * directivity index. Last, it samples the continuous line pattern angle by angle and hands it to
 * show_results without clipping, so values above 1 are plotted where they fall.
 */
#include "suite/directivity/line_base_window.h"

#include <cmath>
#include <string>

#include "common/sound.h"
#include "forms/describe.h"
#include "forms/windows.h"
#include "pictures/emblem.h"

namespace suite {
namespace {

using namespace forms::describe;

// Form6 is also the name the FORMS_WINDOW registration at the end uses, so the two must stay the
// same.
const forms::FormSpec kSpec{
    .name = "Form6",
    .caption = "Calcolo direttività base lineare",
    .font = bold(9.75),
};

// The worked example that Label15 shows in blue: 10 kHz and a 1 m line give an 8° lobe at −3 dB
// and a DI of 11.2 dB.
const std::string kExample = "Esempio di calcolo:" + std::string(11, ' ') + "Per F= 10 KHz e L = 1m" +
                             std::string(48, ' ') + "Si ha:" + std::string(29, ' ') + "lobo a -3 dB = 8 °" +
                             std::string(16, ' ') + "DI = 11.2 dB";

// The list is built on the first call and returned by reference, so every window shares it. Text1
// takes kHz and Text2 takes metres of length, and both start at 1. Label3, Label9 and Label10
// start empty until show_results writes the two beamwidths and the DI.
const std::vector<forms::ControlSpec>& controls() {
    static const std::vector<forms::ControlSpec> list{
        entry_box("Text1", 7320, 2040, 735, 375, "1", {.font = bold(13.5)}),
        entry_box("Text2", 8880, 2040, 735, 375, "1", {.font = bold(13.5)}),
        button("Command1", 7560, 4320, 1455, 720, "Calcolo"),
        label("Label5", 7320, 1200, 0, 330, "Impostazione dati:", {.font = bold(13.5), .auto_size = true}),
        label("Label1", 7200, 1680, 0, 255, "Freq. KHz", {.font = bold(9.75), .auto_size = true}),
        label("Label6", 8520, 1680, 0, 255, "Lunghezza. m.", {.font = bold(9.75), .auto_size = true}),
        label("Label2", 8640, 5160, 0, 255, "Larghezza completa del lobo",
              {.font = bold(9.75), .fore = common::palette::red, .auto_size = true}),
        label("Label4", 7080, 5640, 3495, 495, "Llarghezza del lobo di direttività    a -3dB  (in gradi)",
              {.word_wrap = true}),
        label("Label3", 10560, 5520, 855, 495, "", {.font = bold(13.5), .border = true}),
        label("Label8", 7080, 6720, 3495, 495, "Larghezza del lobo di direttività  a -6 dB  (in gradi)",
              {.word_wrap = true}),
        label("Label9", 10560, 6600, 855, 495, "", {.font = bold(13.5), .border = true}),
        label("Label7", 6600, 7920, 0, 255, "(DI) Guadagno di direttività  in dB",
              {.font = bold(9.75), .auto_size = true}),
        label("Label10", 10560, 7680, 855, 495, "", {.font = bold(13.5), .border = true}),
        label("Label12", 135, 375, 0, 225, "+ 1", {.font = bold(8.25), .auto_size = true}),
        label("Label13", 255, 2655, 0, 225, "0", {.font = bold(8.25), .auto_size = true}),
        label("Label14", 255, 4815, 0, 225, "- 1", {.font = bold(8.25), .auto_size = true}),
        label("Label11", 6720, 2880, 0, 225, "100°", {.font = bold(8.25), .transparent = true, .auto_size = true}),
        label("Label16", 7080, 2655, 0, 225, "angolo rispetto all'asse della base",
              {.font = plain(8.25), .auto_size = true}),
        label("Label15", 4560, 5640, 1935, 1215, kExample,
              {.font = plain(8.25), .fore = common::palette::blue, .word_wrap = true}),
        picture("Picture1", 9600, 0, pictures::kEmblemWidth, pictures::kEmblemHeight, pictures::emblem),
    };
    return list;
}

}  // namespace

// The tab order starts at the button and runs back through the length to the frequency.
LineBaseWindow::LineBaseWindow() : PatternWindow(kSpec, controls()) { set_tab_order({"Command1", "Text2", "Text1"}); }

// A zero frequency or length, or a DI or pattern with no finite value (a
// length and a frequency of opposite signs), stops it once the grid is drawn
// again.
void LineBaseWindow::dircalc() {
    clear_graph();
    // The length comes from Text2 and the frequency from Text1.
    const double l = read_number("Text2");
    const double f = read_number("Text1");
    if (f == 0 || l == 0) return;
    const double lambda = common::wavelength(f);
    // The DI here depends only on the length and the wavelength, whereas the circular window
    // passes an area.
    const double di = common::line_directivity_index(l, lambda);
    if (!std::isfinite(di)) return;
    // The lambda captures l and lambda by value, so the sampler can evaluate the continuous line
    // response at whatever angle theta it asks for.
    const auto pattern = common::sample_beam_pattern(
        [l, lambda](double theta) { return common::continuous_line_pattern(l, lambda, theta); });
    // Passing false plots pattern values above 1 as they are, above the grid's top edge, instead
    // of holding them at that edge.
    show_results(pattern, di, false);
}

// Registers this class under "ondavera" with the form name Form6.
FORMS_WINDOW("ondavera", "Form6", LineBaseWindow);

}  // namespace suite
