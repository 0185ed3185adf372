#include "suite/directivity/line_base_window.h"

#include <cmath>
#include <string>

#include "common/sound.h"
#include "forms/windows.h"
#include "suite/directivity/directivity_controls.h"

namespace suite {
namespace {

const forms::FormSpec kSpec{
    .name = "Form6",
    .caption = "Calcolo direttività base lineare",
    .font = kWindowFont,
};

const std::string kExample = "Esempio di calcolo:" + std::string(11, ' ') + "Per F= 10 KHz e L = 1m" +
                             std::string(48, ' ') + "Si ha:" + std::string(29, ' ') + "lobo a -3 dB = 8 °" +
                             std::string(16, ' ') + "DI = 11.2 dB";

const PatternLayout kLayout{
    .text1 = {7320, 2040}, .text2 = {8880, 2040}, .command1 = {7560, 4320}, .label5 = {7320, 1200},
    .label1 = {7200, 1680}, .label6 = {8520, 1680}, .label2 = {8640, 5160}, .label4 = {7080, 5640},
    .label3 = {10560, 5520}, .label8 = {7080, 6720}, .label9 = {10560, 6600}, .label7 = {6600, 7920},
    .label10 = {10560, 7680}, .plus_one = {135, 375}, .zero = {255, 2655}, .minus_one = {255, 4815},
    .label11 = {6720, 2880}, .label16 = {7080, 2655}, .label15 = {4560, 5640},
    .zero_name = "Label13", .minus_one_name = "Label14",
    .label6_caption = "Lunghezza. m.",
    .label4_caption = "Llarghezza del lobo di direttività    a -3dB  (in gradi)",
    .label8_caption = "Larghezza del lobo di direttività  a -6 dB  (in gradi)",
    .label16_caption = "angolo rispetto all'asse della base",
    .example = kExample,
};

}  // namespace

LineBaseWindow::LineBaseWindow() : PatternWindow(kSpec, kLayout) { set_tab_order({"Command1", "Text2", "Text1"}); }

// A zero frequency or length, or a DI or pattern with no finite value (a
// length and a frequency of opposite signs), stops it once the grid is drawn
// again.
void LineBaseWindow::dircalc() {
    clear_graph();
    const double l = read_number("Text2");
    const double f = read_number("Text1");
    if (f == 0 || l == 0) return;
    const double lambda = common::wavelength(f);
    const double di = common::line_directivity_index(l, lambda);
    if (!std::isfinite(di)) return;
    const auto pattern = common::sample_beam_pattern(
        [l, lambda](double theta) { return common::continuous_line_pattern(l, lambda, theta); });
    show_results(pattern, di, false);
}

FORMS_WINDOW("ondavera", "Form6", LineBaseWindow);

}  // namespace suite
