#include "correlation/correlation_window.h"
#include "pictures/correlation_diagrams.h"
#include "correlation/window_parts.h"
#include "forms/windows.h"

namespace correlation {
namespace {

using forms::ControlSpec;
using forms::Kind;
namespace palette = common::palette;

const forms::FormSpec kSpec{
    .name = "Form1",
    .caption = "Algoritmi e grafica dei processi di correlazione",
    .font = {.family = "Courier", .points = 9.75},
    .back = palette::white,
    .fore = palette::black,
};

const std::vector<ControlSpec>& controls() {
    static const std::vector<ControlSpec> list = [] {
        std::vector<ControlSpec> c;
        add_plot_captions(c, 6495);
        add_frame_with_four_boxes(c, 480, 4680, 5895, 2415);
        c.push_back(box_caption("Label8", "Dato5", 3360, 360));
        c.push_back(entry_box(5, 4560, 360, "Frame1"));
        c.push_back(box_caption("Label9", "Dato6", 3360, 960));
        c.push_back(entry_box(6, 4560, 960, "Frame1"));
        c.push_back(box_caption("Label2", "Dato7", 3360, 1560));
        c.push_back(entry_box(7, 5040, 6240, nullptr));
        add_buttons_and_compare(c, 7560, 9000, 6720, 10440, 6720);
        c.push_back({.kind = Kind::Label, .name = "Label6", .left = 7440, .top = 120, .width = 4560, .height = 1095,
                     .caption = "    PROCESSI   DI     CORRELAZIONE", .font = forms::FontSpec{.points = 24, .bold = true},
                     .fore = palette::white, .back = palette::blue, .border = true});
        c.push_back({.kind = Kind::Picture, .name = "Image2", .left = 7440, .top = 1200, .width = 4110, .height = 4530,
                     .border = true, .visible = false, .picture = pictures::time_diagram_sized<270, 298>});
        c.push_back({.kind = Kind::Picture, .name = "Image1", .left = 7440, .top = 1320, .width = 3990, .height = 4455,
                     .visible = false, .picture = pictures::bearing_diagram_sized<266, 297>});
        c.push_back(process_title(7560, 6000, 4065, palette::white, palette::blue));
        c.push_back(process_list(7560, 6360, item_texts(kWorkbenchProcesses)));
        return c;
    }();
    return list;
}

// The full configuration: the workbench program's only window, with eight
// processes and seven entry boxes. It lives as long as the program, so its
// values start from 0 with it.
class WorkbenchWindow : public CorrelationWindow {
public:
    WorkbenchWindow() : CorrelationWindow(kSpec, controls(), kWorkbenchProcesses, 7, workbench_values()) {
        workbench_values() = {};
        set_tab_order({"txtdigits1", "txtdigits2", "txtdigits3", "txtdigits4", "txtdigits5", "txtdigits6", "txtdigits7",
                       "Command2", "Command1", "Check1", "Combo1"});
    }
};

}  // namespace

FORMS_PROGRAM("corralgo", "Form1");
FORMS_WINDOW("corralgo", "Form1", WorkbenchWindow);

}  // namespace correlation
