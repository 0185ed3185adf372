/*
 * Builds the suite's opening window from a fixed form description and a fixed list of controls: a
 * large auto-sized title label, a ">>" label and an emblem picture. The constructor wires the
 * picture's click to open the window registered as "Form13". The two registration macros name
 * "Form1" as the starting window of the "ondavera" program and bind that name to TitleWindow.
 */
#include "suite/start/title_window.h"

#include "forms/describe.h"
#include "forms/windows.h"
#include "pictures/emblem.h"

namespace suite {
namespace {

using namespace forms::describe;
namespace palette = common::palette;

const forms::FormSpec kSpec{
    .name = "Form1",
    .caption = "CALCOLATORE DELLE VARIABILI IN  ACUSTICA SUBACQUEA  ",
    .font = bold(13.5),
    .back = palette::light_grey,
    .icon = pictures::rings_icon,
};

const std::vector<forms::ControlSpec>& controls() {
    // The list is built once, on the first call, and lives to the end of the program, so the
    // returned reference stays valid after the call.
    static const std::vector<forms::ControlSpec> list{
        label("Label1", 240, 0, 11145, 1950, "ONDAVERA.",
              {.font = forms::FontSpec{.family = "Verdana", .points = 80.25, .bold = true},
               .fore = palette::blue,
               .back = palette::light_grey,
               .auto_size = true}),
        label("Label2", 11640, 6000, 375, 375, ">>", {.back = palette::light_grey}),
        picture("Picture2", 12240, 5640, pictures::kEmblemWidth, pictures::kEmblemHeight, pictures::emblem),
    };
    return list;
}

}  // namespace

TitleWindow::TitleWindow() : Form(kSpec, controls()) {
    // The control is looked up by its spec name, so this string must match the name given in
    // controls().
    control<forms::Picture>("Picture2").on_click = [this] { Picture2_Click(); };
}

void TitleWindow::Picture2_Click() { forms::open_window("Form13"); }

FORMS_PROGRAM("ondavera", "Form1");
FORMS_WINDOW("ondavera", "Form1", TitleWindow);

}  // namespace suite
