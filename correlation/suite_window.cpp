/*
 * Sets up the suite's correlation window: its form spec, a control list assembled once, and a
 * subclass that binds the shared correlation window to the five suite processes, four captioned
 * boxes and the values kept for the suite. The box and caption names here must match kBoxes and
 * kBoxCaptions, since the base window looks controls up by those names.
 */
#include "correlation/correlation_window.h"
#include "correlation/window_parts.h"
#include "forms/describe.h"
#include "forms/windows.h"
#include "pictures/correlation_diagrams.h"
#include "pictures/emblem.h"

namespace correlation {
namespace {

using namespace forms::describe;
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

const std::vector<forms::ControlSpec>& controls() {
    // The immediately invoked lambda runs on the first call only; the list it returns is kept for
    // the life of the program and shared by every window of this kind.
    static const std::vector<forms::ControlSpec> list = [] {
        std::vector<forms::ControlSpec> c;
        add_plot_captions(c, 6015);
        // Combo1's items come straight from kSuiteProcesses, so each item text matches the row
        // that chosen_process looks for.
        c.insert(c.end(), {
            picture("Picture1", 9600, 0, pictures::kEmblemWidth, pictures::kEmblemHeight, pictures::emblem),
            label("Label7", 2640, 4680, 3945, 360, "  SELEZIONE    PROCESSO",
                  {.font = bold(12), .fore = palette::menu_text, .back = palette::light_grey, .border = true,
                   .auto_size = true}),
            choice_list("Combo1", 2640, 5160, 3945, 360, item_texts(kSuiteProcesses),
                        {.font = bold(9.75), .fore = palette::black, .back = palette::white}),
            button("Command2", 2640, 5640, 1215, 495, "Convalida dati", {.font = plain(8.25)}),
            button("Command1", 4200, 5640, 1215, 495, "Calcolo", {.font = plain(8.25)}),
            check_box("Check1", 5520, 6120, 1215, 375, "Compara   grafici",
                      {.font = plain(8.25), .back = palette::button_face}),
        });
        add_frame_with_four_boxes(c, 0, 4800, 2535, 3735);
        // Label2 is the seventh box's caption in kBoxCaptions, but with four boxes no set-up
        // overwrites it, so the worked example stays. Image2 and Image1 start hidden until
        // Combo1_Click shows the one that matches the set-up's diagram. txtdigits7 still gets the
        // constructor's numeric filter.
        c.insert(c.end(), {
            entry_box("txtdigits7", 1680, 7800, 735, 285, "", {.font = bold(8.25)}),
            label("Label2", 2640, 6360, 2535, 1815, kWorkedExample, {.fore = palette::blue, .word_wrap = true}),
            picture("Image2", 6720, 1200, 4335, 4755, pictures::time_diagram_sized<285, 313>,
                    {.border = true, .visible = false}),
            picture("Image1", 6720, 1200, 4020, 4965, pictures::bearing_diagram_sized<264, 327>,
                    {.border = true, .visible = false}),
        });
        return c;
    }();
    return list;
}

// The suite configuration: five processes, four captioned boxes and a fifth
// box without caption that nothing reads or empties. Its values outlive the
// window, which the suite may close and open again.
class SuiteCorrelationWindow : public CorrelationWindow {
public:
    // The 4 limits captioning and clearing to boxes 1 to 4, while reading still walks all seven
    // boxes and skips those with null entries.
    SuiteCorrelationWindow() : CorrelationWindow(kSpec, controls(), kSuiteProcesses, 4, suite_values()) {
        set_tab_order({"txtdigits1", "txtdigits2", "txtdigits3", "txtdigits4", "Combo1", "Check1", "txtdigits7",
                       "Command2", "Command1", "Picture1"});
    }
};

}  // namespace

FORMS_WINDOW("ondavera", "Form12", SuiteCorrelationWindow);

}  // namespace correlation
