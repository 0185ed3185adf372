#include "correlation/correlation_window.h"
#include "pictures/correlation_diagrams.h"
#include "correlation/window_parts.h"
#include "forms/windows.h"
#include "pictures/emblem.h"

namespace correlation {
namespace {

using forms::ControlSpec;
using forms::Kind;
namespace palette = common::palette;

const forms::FormSpec kSpec{
    .name = "Form12",
    .caption = "Metodi di correlazione per l'acustica subacquea",
};

// Runs of blanks put the parts of the example on lines of their own.
constexpr std::string_view kWorkedExample =
    "Esempio di calcolo:                     Per un segnale in banda                "
    "F1 = 1000 Hz; F2 = 3000 Hz  ed un ritardo tc = 500 microSec.               "
    "si seleziona la funzione                     ANAL.C = f(F1,F2,tc) ;  "
    "si imposta un fondo scala ad un tempo pari a:  Fs = 1/F1 = 1/1000 =  1000 microSec.";

const std::vector<ControlSpec>& controls() {
    static const std::vector<ControlSpec> list = [] {
        std::vector<ControlSpec> c;
        add_plot_captions(c, 6015);
        c.push_back({.kind = Kind::Picture, .name = "Picture1", .left = 9600, .top = 0, .width = 2295, .height = 1095,
                     .picture = pictures::emblem});
        c.push_back(process_title(2640, 4680, 3945, palette::menu_text, palette::light_grey));
        c.push_back(process_list(2640, 5160, item_texts(kSuiteProcesses)));
        add_buttons_and_compare(c, 2640, 4200, 5640, 5520, 6120);
        add_frame_with_four_boxes(c, 0, 4800, 2535, 3735);
        c.push_back(entry_box(7, 1680, 7800, nullptr));
        c.push_back({.kind = Kind::Label, .name = "Label2", .left = 2640, .top = 6360, .width = 2535, .height = 1815,
                     .caption = kWorkedExample, .fore = palette::blue, .word_wrap = true});
        c.push_back({.kind = Kind::Picture, .name = "Image2", .left = 6720, .top = 1200, .width = 4335, .height = 4755,
                     .border = true, .visible = false, .picture = pictures::time_diagram_sized<285, 313>});
        c.push_back({.kind = Kind::Picture, .name = "Image1", .left = 6720, .top = 1200, .width = 4020, .height = 4965,
                     .border = true, .visible = false, .picture = pictures::bearing_diagram_sized<264, 327>});
        return c;
    }();
    return list;
}

// The suite configuration: five processes, four captioned boxes and a fifth
// box without caption that nothing reads or empties. Its values outlive the
// window, which the suite may close and open again.
class SuiteCorrelationWindow : public CorrelationWindow {
public:
    SuiteCorrelationWindow() : CorrelationWindow(kSpec, controls(), kSuiteProcesses, 4, suite_values()) {
        set_tab_order({"txtdigits1", "txtdigits2", "txtdigits3", "txtdigits4", "Combo1", "Check1", "txtdigits7",
                       "Command2", "Command1", "Picture1"});
    }
};

}  // namespace

FORMS_WINDOW("ondavera", "Form12", SuiteCorrelationWindow);

}  // namespace correlation
