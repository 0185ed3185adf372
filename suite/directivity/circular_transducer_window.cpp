#include "suite/directivity/circular_transducer_window.h"

#include <cmath>
#include <string>

#include "common/sound.h"
#include "forms/windows.h"
#include "suite/directivity/directivity_controls.h"

namespace suite {
namespace {

const forms::FormSpec kSpec{
    .name = "Form5",
    .caption = "Calcoli sulla direttività di un trasduttore circolare",
    .font = kWindowFont,
};

const std::string kExample = "Esempio di calcolo:" + std::string(11, ' ') + "Per F= 10 KHz e Diam. = .5" +
                             std::string(42, ' ') + "Si ha: lobo a -3 dB = 19 °" + std::string(4, ' ') +
                             "DI = 20.2 dB";

const PatternLayout kLayout{
    .text1 = {7560, 2160}, .text2 = {9240, 2160}, .command1 = {8040, 4080}, .label5 = {7440, 1200},
    .label1 = {7440, 1800}, .label6 = {9120, 1800}, .label2 = {8760, 5040}, .label4 = {7440, 5400},
    .label3 = {10920, 5400}, .label8 = {7440, 6480}, .label9 = {10920, 6480}, .label7 = {6840, 7680},
    .label10 = {10920, 7560}, .plus_one = {120, 375}, .zero = {240, 2655}, .minus_one = {240, 4815},
    .label11 = {6720, 2895}, .label16 = {7080, 2655}, .label15 = {4920, 5780},
    .zero_name = "Label14", .minus_one_name = "Label13",
    .label6_caption = "Diam. m.",
    .label4_caption = "Llarghezza del lobo di direttività    a -3dB (in gradi)",
    .label8_caption = "Larghezza del lobo di direttività  a -6 dB (in gradi)",
    .label16_caption = "angolo rispetto all'asse del trasduttore",
    .example = kExample,
};

}  // namespace

CircularTransducerWindow::CircularTransducerWindow() : PatternWindow(kSpec, kLayout) {
    set_tab_order({"Text1", "Text2", "Command1"});
}

// A zero frequency or diameter, or a DI or pattern with no finite value,
// stops it once the grid is drawn again.
void CircularTransducerWindow::dircalc() {
    clear_graph();
    const double d = read_number("Text2");
    const double f = read_number("Text1");
    if (f == 0 || d == 0) return;
    const double lambda = common::wavelength(f);
    const double di = common::aperture_directivity_index(3.14 * ((d / 2) * (d / 2)), lambda);
    if (!std::isfinite(di)) return;
    show_results(common::sample_beam_pattern(common::circular_piston_pattern(d, lambda)), di, true);
}

FORMS_WINDOW("ondavera", "Form5", CircularTransducerWindow);

}  // namespace suite
