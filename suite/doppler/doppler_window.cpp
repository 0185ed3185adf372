#include "suite/doppler/doppler_window.h"

#include <cmath>

#include "common/key_filter.h"
#include "common/stepped_loop.h"
#include "forms/windows.h"
#include "suite/doppler/doppler_formulas.h"
#include "suite/doppler/half_panel_graph.h"
#include "suite/start/emblem.h"

namespace suite {
namespace {

using forms::ControlSpec;
using forms::FontSpec;
using forms::Kind;

const forms::FormSpec kSpec{.name = "Form7", .caption = "Calcolo della frequenza doppler"};

constexpr FontSpec kEntryFont{.points = 13.5, .bold = true};
constexpr FontSpec kCaptionFont{.points = 9.75, .bold = true};
constexpr FontSpec kAxisFont{.points = 8.25, .bold = true};

const std::vector<ControlSpec>& controls() {
    static const std::vector<ControlSpec> list{
        {.kind = Kind::Label, .name = "Label5", .left = 360, .top = 0, .width = 3135, .height = 495,
         .caption = "Impostazione dati:", .font = kEntryFont},
        {.kind = Kind::Label, .name = "Label1", .left = 240, .top = 600, .width = 1575, .height = 255,
         .caption = "Ftx   in   KHz", .font = kCaptionFont},
        {.kind = Kind::TextBox, .name = "Text1", .left = 480, .top = 1200, .width = 735, .height = 375,
         .caption = "1", .font = kEntryFont},
        {.kind = Kind::Label, .name = "Label6", .left = 2280, .top = 600, .width = 1815, .height = 255,
         .caption = "Velocità in nodi", .font = kCaptionFont},
        {.kind = Kind::TextBox, .name = "Text2", .left = 2640, .top = 1200, .width = 735, .height = 375,
         .caption = "1", .font = kEntryFont},
        {.kind = Kind::Button, .name = "Command1", .left = 120, .top = 3840, .width = 1455, .height = 720,
         .caption = "Calcolo", .font = kCaptionFont},
        {.kind = Kind::Label, .name = "Label4", .left = 2520, .top = 4200, .width = 2640, .height = 255,
         .caption = "Frequenza doppler in Hz", .font = kCaptionFont},
        {.kind = Kind::Label, .name = "Label3", .left = 5160, .top = 4080, .width = 855, .height = 495,
         .font = kEntryFont, .border = true},
        {.kind = Kind::Label, .name = "Label9", .left = 6000, .top = 4680, .width = 1935, .height = 855,
         .caption = "Esempio di calcolo:           Per F= 10 KHz                     V = 15nodi                 "
                    "         Si ha   F.doppler = 104 Hz",
         .fore = common::palette::blue, .word_wrap = true},
        {.kind = Kind::Label, .name = "Label8", .left = 4100, .top = 6120, .width = 2175, .height = 615,
         .caption = "Il diagramma assume come velocità del mezzo il valore dell'impostazione dati"},
        {.kind = Kind::Label, .name = "Label10", .left = 0, .top = 5880, .width = 615, .height = 255,
         .caption = "5 KHz", .font = kAxisFont, .transparent = true},
        {.kind = Kind::Label, .name = "Label2", .left = 0, .top = 5640, .width = 1935, .height = 255,
         .caption = "\" frequenza doppler\"", .font = kAxisFont},
        {.kind = Kind::Label, .name = "Label11", .left = 360, .top = 8130, .width = 465, .height = 435,
         .caption = "0       0", .font = kAxisFont, .transparent = true},
        {.kind = Kind::Label, .name = "Label12", .left = 3480, .top = 8400, .width = 735, .height = 255,
         .caption = "100 KHz", .font = kAxisFont},
        {.kind = Kind::Label, .name = "Label7", .left = 3855, .top = 8160, .width = 1995, .height = 255,
         .caption = " \"frequenza operativa\"", .font = kAxisFont},
        {.kind = Kind::Picture, .name = "Picture1", .left = 9600, .top = 0, .width = 2295, .height = 1095,
         .picture = emblem},
    };
    return list;
}

}  // namespace

DopplerWindow::DopplerWindow() : Form(kSpec, controls()) {
    filter_numeric({"Text1", "Text2"}, common::kSuiteDigits);
    control<forms::Button>("Command1").on_click = [this] { calcoldopp(); };
    set_tab_order({"Text1", "Text2", "Command1"});
}

void DopplerWindow::Form_Paint() { draw_half_panel_graph(canvas()); }

// The shift, then its curve from 0 to 100 kHz at the entered speed, held at
// 5000 Hz at the top of the panel. A shift too large for a double leaves the
// result as it was and draws no curve.
void DopplerWindow::calcoldopp() {
    canvas().clear();
    draw_half_panel_graph(canvas());
    const double v = read_number("Text2");
    const double f = read_number("Text1");
    const double fd = doppler_shift(f, v);
    if (!std::isfinite(fd)) return;
    show_pattern("Label3", fd, "#####");
    common::stepped_loop(0, 100, 0.001, [&](double fx) {
        double fs = doppler_shift(fx, v);
        if (fs > 5000) fs = 5000;
        plot_curve_point(canvas(), 500 + 32.2 * fx, 8240 - 0.448 * fs);
    });
}

FORMS_WINDOW("ondavera", "Form7", DopplerWindow);

}  // namespace suite
