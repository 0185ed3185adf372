/*
 * Describes and registers the workbench program's correlation window. It holds the form's own
 * look, a control list, and a window class that hands both to CorrelationWindow together with the
 * process list, the count of seven entry boxes and the workbench value store. The control list
 * joins the shared plot captions and data frame to this configuration's own boxes, buttons,
 * pictures and process list. It is built on the first call to controls() and kept for the rest of
 * the program. The registration macros bind the program "corralgo" to its window "Form1".
 */
#include "correlation/correlation_window.h"
#include "correlation/window_parts.h"
#include "forms/describe.h"
#include "forms/windows.h"
#include "pictures/correlation_diagrams.h"

namespace correlation {
namespace {

using namespace forms::describe;
namespace palette = common::palette;

// Sets white ground, black text and Courier 9.75 as the window's defaults. Every control below
// that names its own font overrides this one.
const forms::FormSpec kSpec{
    .name = "Form1",
    .caption = "Algoritmi e grafica dei processi di correlazione",
    .font = {.family = "Courier", .points = 9.75},
    .back = palette::white,
    .fore = palette::black,
};

const std::vector<forms::ControlSpec>& controls() {
    // As a function-local static, the list is built on the first call only, and the returned
    // reference stays valid until the program ends.
    static const std::vector<forms::ControlSpec> list = [] {
        std::vector<forms::ControlSpec> c;
        // The captions at x 6495 stand just right of the data frame, which ends at 480 + 5895 =
        // 6375.
        add_plot_captions(c, 6495);
        add_frame_with_four_boxes(c, 480, 4680, 5895, 2415);
        // Boxes 5 and 6 and the caption "Dato7" form a second column inside Frame1 at x 3360. The
        // box txtdigits7 names no container and sits on the window at 5040, 6240, under the
        // frame's right edge. Image2 and Image1 overlap at x 7440 and both start hidden. Combo1
        // lists the texts of kWorkbenchProcesses.
        c.insert(c.end(), {
            label("Label8", 3360, 360, 1095, 255, "Dato5",
                  {.font = plain(8.25), .auto_size = true, .container = "Frame1"}),
            entry_box("txtdigits5", 4560, 360, 735, 285, "",
                      {.font = bold(8.25), .max_length = 6, .container = "Frame1"}),
            label("Label9", 3360, 960, 1095, 255, "Dato6",
                  {.font = plain(8.25), .auto_size = true, .container = "Frame1"}),
            entry_box("txtdigits6", 4560, 960, 735, 285, "",
                      {.font = bold(8.25), .max_length = 6, .container = "Frame1"}),
            label("Label2", 3360, 1560, 1095, 255, "Dato7",
                  {.font = plain(8.25), .auto_size = true, .container = "Frame1"}),
            entry_box("txtdigits7", 5040, 6240, 735, 285, "", {.font = bold(8.25)}),
            button("Command2", 7560, 6720, 1215, 495, "Convalida dati", {.font = plain(8.25)}),
            button("Command1", 9000, 6720, 1215, 495, "Calcolo", {.font = plain(8.25)}),
            check_box("Check1", 10440, 6720, 1215, 375, "Compara   grafici",
                      {.font = plain(8.25), .back = palette::button_face}),
            label("Label6", 7440, 120, 4560, 1095, "    PROCESSI   DI     CORRELAZIONE",
                  {.font = bold(24), .fore = palette::white, .back = palette::blue, .border = true}),
            picture("Image2", 7440, 1200, 4110, 4530, pictures::time_diagram_sized<270, 298>,
                    {.border = true, .visible = false}),
            picture("Image1", 7440, 1320, 3990, 4455, pictures::bearing_diagram_sized<266, 297>, {.visible = false}),
            label("Label7", 7560, 6000, 4065, 360, "  SELEZIONE    PROCESSO",
                  {.font = bold(12), .fore = palette::white, .back = palette::blue, .border = true, .auto_size = true}),
            choice_list("Combo1", 7560, 6360, 3945, 360, item_texts(kWorkbenchProcesses),
                        {.font = bold(9.75), .fore = palette::black, .back = palette::white}),
        });
        return c;
    }();
    return list;
}

// The full configuration: the workbench program's only window, with eight
// processes and seven entry boxes. It lives as long as the program, so its
// values start from 0 with it.
class WorkbenchWindow : public CorrelationWindow {
public:
    // The base constructor runs before the body, so the store is handed over first and only then
    // set back to its default-constructed value.
    WorkbenchWindow() : CorrelationWindow(kSpec, controls(), kWorkbenchProcesses, 7, workbench_values()) {
        workbench_values() = {};
        // The tab order runs through the seven boxes in number order, then validation,
        // calculation, the compare check box and the process list.
        set_tab_order({"txtdigits1", "txtdigits2", "txtdigits3", "txtdigits4", "txtdigits5", "txtdigits6", "txtdigits7",
                       "Command2", "Command1", "Check1", "Combo1"});
    }
};

}  // namespace

// Registers the program "corralgo" with "Form1" as its window. The next line binds that name to
// WorkbenchWindow.
FORMS_PROGRAM("corralgo", "Form1");
FORMS_WINDOW("corralgo", "Form1", WorkbenchWindow);

}  // namespace correlation
