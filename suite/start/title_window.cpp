#include "suite/start/title_window.h"

#include "forms/windows.h"
#include "pictures/emblem.h"

namespace suite {
namespace {

using forms::ControlSpec;
using forms::Kind;
namespace palette = common::palette;

const forms::FormSpec kSpec{
    .name = "Form1",
    .caption = "CALCOLATORE DELLE VARIABILI IN  ACUSTICA SUBACQUEA  ",
    .font = {.points = 13.5, .bold = true},
    .back = palette::light_grey,
    .icon = pictures::rings_icon,
};

const std::vector<ControlSpec>& controls() {
    static const std::vector<ControlSpec> list{
        {.kind = Kind::Label, .name = "Label1", .left = 240, .top = 0, .width = 11145, .height = 1950,
         .caption = "ONDAVERA.", .font = forms::FontSpec{.family = "Verdana", .points = 80.25, .bold = true},
         .fore = palette::blue, .back = palette::light_grey, .auto_size = true},
        {.kind = Kind::Label, .name = "Label2", .left = 11640, .top = 6000, .width = 375, .height = 375,
         .caption = ">>", .back = palette::light_grey},
        {.kind = Kind::Picture, .name = "Picture2", .left = 12240, .top = 5640, .width = 2295, .height = 1095,
         .picture = pictures::emblem},
    };
    return list;
}

}  // namespace

TitleWindow::TitleWindow() : Form(kSpec, controls()) {
    control<forms::Picture>("Picture2").on_click = [this] { Picture2_Click(); };
}

void TitleWindow::Picture2_Click() { forms::open_window("Form13"); }

FORMS_PROGRAM("ondavera", "Form1");
FORMS_WINDOW("ondavera", "Form1", TitleWindow);

}  // namespace suite
