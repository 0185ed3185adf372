/*
 * Describes the circular transducer window and works out its results. The form and its controls
 * are fixed descriptions handed to PatternWindow, which wires the Calcolo button to dircalc.
 * dircalc clears the graph and reads the diameter and the frequency. It then derives the
 * wavelength and, from the piston's area, the directivity index. Last, it hands a sampled circular
 * piston pattern to show_results with clipping turned on.
 */
#include "suite/directivity/circular_transducer_window.h"

#include <cmath>
#include <string>

#include "common/sound.h"
#include "forms/describe.h"
#include "forms/windows.h"
#include "pictures/emblem.h"

namespace suite {
namespace {

using namespace forms::describe;

// Form5 is also the name the FORMS_WINDOW registration at the end uses, so the two must stay the
// same.
const forms::FormSpec kSpec{
    .name = "Form5",
    .caption = "Calcoli sulla direttività di un trasduttore circolare",
    .font = bold(9.75),
};

const std::string kExample = "Esempio di calcolo:" + std::string(11, ' ') + "Per F= 10 KHz e Diam. = .5" +
                             std::string(42, ' ') + "Si ha: lobo a -3 dB = 19 °" + std::string(4, ' ') +
                             "DI = 20.2 dB";

// The list is built on the first call and returned by reference, so every window shares it. Text1
// (kHz) and Text2 (m) start at 1. Label3, Label9 and Label10 start empty; show_results fills them
// with the −3 dB width, the −6 dB width and the DI.
const std::vector<forms::ControlSpec>& controls() {
    static const std::vector<forms::ControlSpec> list{
        entry_box("Text1", 7560, 2160, 735, 375, "1", {.font = bold(13.5)}),
        entry_box("Text2", 9240, 2160, 735, 375, "1", {.font = bold(13.5)}),
        button("Command1", 8040, 4080, 1455, 720, "Calcolo"),
        label("Label5", 7440, 1200, 0, 330, "Impostazione dati:", {.font = bold(13.5), .auto_size = true}),
        label("Label1", 7440, 1800, 0, 255, "Freq. KHz", {.font = bold(9.75), .auto_size = true}),
        label("Label6", 9120, 1800, 0, 255, "Diam. m.", {.font = bold(9.75), .auto_size = true}),
        label("Label2", 8760, 5040, 0, 255, "Larghezza completa del lobo",
              {.font = bold(9.75), .fore = common::palette::red, .auto_size = true}),
        label("Label4", 7440, 5400, 3495, 495, "Llarghezza del lobo di direttività    a -3dB (in gradi)",
              {.word_wrap = true}),
        label("Label3", 10920, 5400, 855, 495, "", {.font = bold(13.5), .border = true}),
        label("Label8", 7440, 6480, 3495, 495, "Larghezza del lobo di direttività  a -6 dB (in gradi)",
              {.word_wrap = true}),
        label("Label9", 10920, 6480, 855, 495, "", {.font = bold(13.5), .border = true}),
        label("Label7", 6840, 7680, 0, 255, "(DI) Guadagno di direttività  in dB",
              {.font = bold(9.75), .auto_size = true}),
        label("Label10", 10920, 7560, 855, 495, "", {.font = bold(13.5), .border = true}),
        label("Label12", 120, 375, 0, 225, "+ 1", {.font = bold(8.25), .auto_size = true}),
        label("Label14", 240, 2655, 0, 225, "0", {.font = bold(8.25), .auto_size = true}),
        label("Label13", 240, 4815, 0, 225, "- 1", {.font = bold(8.25), .auto_size = true}),
        label("Label11", 6720, 2895, 0, 225, "100°", {.font = bold(8.25), .transparent = true, .auto_size = true}),
        label("Label16", 7080, 2655, 0, 225, "angolo rispetto all'asse del trasduttore",
              {.font = plain(8.25), .auto_size = true}),
        label("Label15", 4920, 5780, 1935, 1215, kExample,
              {.font = plain(8.25), .fore = common::palette::blue, .word_wrap = true}),
        picture("Picture1", 9600, 0, pictures::kEmblemWidth, pictures::kEmblemHeight, pictures::emblem),
    };
    return list;
}

}  // namespace

// The tab order runs from the frequency to the diameter to the button.
CircularTransducerWindow::CircularTransducerWindow() : PatternWindow(kSpec, controls()) {
    set_tab_order({"Text1", "Text2", "Command1"});
}

// A zero frequency or diameter, or a DI or pattern with no finite value,
// stops it once the grid is drawn again.
void CircularTransducerWindow::dircalc() {
    clear_graph();
    // The diameter comes from Text2 and the frequency from Text1, matching the captions above
    // them.
    const double d = read_number("Text2");
    const double f = read_number("Text1");
    if (f == 0 || d == 0) return;
    const double lambda = common::wavelength(f);
    // The area is πr² with π taken as 3.14. For d = 0.5 that is 3.14 × 0.25 × 0.25 = 0.19625 m².
    const double di = common::aperture_directivity_index(3.14 * ((d / 2) * (d / 2)), lambda);
    if (!std::isfinite(di)) return;
    // Passing true holds pattern values above 1 at the top edge of the graph, whereas the line
    // base window plots them as they are.
    show_results(common::sample_beam_pattern(common::circular_piston_pattern(d, lambda)), di, true);
}

// Registers this class under "ondavera" with the form name Form5.
FORMS_WINDOW("ondavera", "Form5", CircularTransducerWindow);

}  // namespace suite
