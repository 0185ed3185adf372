#include "suite/directivity/rectangular_source_window.h"

#include <cmath>
#include <string>

#include "common/directivity.h"
#include "common/key_filter.h"
#include "common/sound.h"
#include "forms/windows.h"
#include "suite/directivity/directivity_controls.h"

namespace suite {
namespace {

using forms::ControlSpec;

const forms::FormSpec kSpec{
    .name = "Form9",
    .caption = "Calcolo del guadagno di direttività di una sorgente rettangolare o quadrata",
    .font = kWindowFont,
};

const std::string kExample = "Esempio di calcolo:" + std::string(11, ' ') + "Per F= 10 KHz" + std::string(22, ' ') +
                             "a = 50 cm;  b = 90 cm" + std::string(53, ' ') + "Si ha:  DI  =  23.8 dB";

const std::vector<ControlSpec>& controls() {
    static const std::vector<ControlSpec> list{
        text_label("Label5", 240, 0, "Impostazione dati:", kLargeFont),
        entry_box("Text1", 120, 1200),
        text_label("Label1", 120, 840, "Freq. KHz"),
        entry_box("Text2", 2160, 1200),
        text_label("Label6", 1920, 840, "Larghezza cm."),
        entry_box("Text3", 4080, 1200),
        text_label("Label2", 3960, 840, "Altezza  cm."),
        calcolo_button(480, 3840),
        text_label("Label4", 2760, 4200, "(DI) Guadagno in dB"),
        result_label("Label3", 5040, 4080),
        worked_example(6000, 4680, kExample),
        emblem_picture(),
    };
    return list;
}

}  // namespace

RectangularSourceWindow::RectangularSourceWindow() : Form(kSpec, controls()) {
    filter_numeric({"Text1", "Text2", "Text3"}, common::kSuiteDigits);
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
    const double di = common::rectangle_directivity_index(w, h, common::wavelength(f));
    if (!std::isfinite(di)) return;
    show_pattern("Label3", di, "##.#");
}

FORMS_WINDOW("ondavera", "Form9", RectangularSourceWindow);

}  // namespace suite
