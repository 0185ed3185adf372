#include "suite/range/active_range_window.h"

#include <cmath>

#include "common/detection_range.h"
#include "common/key_filter.h"
#include "common/propagation.h"
#include "forms/windows.h"
#include "suite/range/range_controls.h"
#include "suite/range/range_graph.h"
#include "suite/range/spreading_choice.h"

namespace suite {
namespace {

using forms::ControlSpec;
using forms::FontSpec;
using forms::Kind;
namespace palette = common::palette;

const forms::FormSpec kSpec{
    .name = "Form16",
    .caption = "Calcolo della portata di scoperta di un sonar attivo (propagazione normale)",
};

constexpr FontSpec kFont{.points = 8.25, .bold = true};

const std::vector<ControlSpec>& controls() {
    static const std::vector<ControlSpec> list = [] {
        std::vector<ControlSpec> c;
        append_entry_column(c, {"Text1", "Text2", "Text3", "Text4", "Text5", "Text7", "Text8", "Text6"}, 4920);
        c.insert(c.end(), {
            calcolo_button(1800, 7440, kFont),
            law_list(4920, kFont),
            range_label("Label1", 120, 4920, 675, "Ftx(Hz)", kFont),
            range_label("Label2", 0, 5400, 795, "Bwrx(Hz)", kFont),
            range_label("Label3", 120, 5910, 675, "SL(dB)", kFont),
            range_label("Label4", 120, 6405, 675, "NL(dB)", kFont),
            range_label("Label5", 120, 6915, 675, "DI(dB)", kFont),
            range_label("Label7", 0, 7320, 795, "tTx(Sec)", kFont),
            range_label("Label8", 480, 7800, 255, "d", kFont),
            range_label("Label19", 120, 8280, 675, "TS(dB)", kFont),
            range_label("Label16", 1560, 4680, 2055, "IMPOSTAZIONE DATI:", kFont),
            {.kind = Kind::Label, .name = "Label9", .left = 1680, .top = 6360, .width = 1935, .height = 975,
             .caption = "La variabile di pressione  NL è espressa in dB/microPa/Hz*      *si legga radice di Hz",
             .font = kFont, .back = palette::active_title_text, .word_wrap = true},
            {.kind = Kind::Label, .name = "Label18", .left = 0, .top = 0, .width = 615, .height = 255,
             .caption = "400 dB", .font = kFont, .transparent = true},
            {.kind = Kind::Label, .name = "Label20", .left = 0, .top = 4320, .width = 615, .height = 375,
             .caption = "0 dB            0", .font = kFont, .transparent = true, .word_wrap = true},
            range_label("Label21", 6840, 4560, 735, "50 Km", kFont),
            {.kind = Kind::Label, .name = "Label6", .left = 7080, .top = 4320, .width = 735, .height = 255,
             .caption = "distanza", .transparent = true},
            {.kind = Kind::Label, .name = "Label11", .left = 6240, .top = 1080, .width = 2535, .height = 255,
             .caption = "Soluzione grafico numerica", .font = kFont, .transparent = true},
            {.kind = Kind::Label, .name = "Label14", .left = 7560, .top = 1920, .width = 2775, .height = 255,
             .caption = "Attenuazione per propagazione", .font = kFont, .fore = palette::blue},
            {.kind = Kind::Label, .name = "Label15", .left = 7560, .top = 2280, .width = 4935, .height = 495,
             .caption = "Massima attenuazione consentita in base ai dati impostati", .font = kFont, .fore = palette::red},
            range_label("Label13", 3600, 5280, 3360, "Soluzione numerico iterativa  R (Km) =", kFont),
            {.kind = Kind::Label, .name = "Label12", .left = 6960, .top = 5160, .width = 855, .height = 495,
             .font = FontSpec{.points = 13.5, .bold = true}, .border = true},
            {.kind = Kind::Label, .name = "Label17", .left = 3960, .top = 5640, .width = 1935, .height = 2895,
             .caption = "Esempio di calcolo:          "
                        "Ftx = 9000                         "
                        "Bwrx = 600                        "
                        "SL = 231                          "
                        "NL = 45                            "
                        "DI = 24.5                         "
                        "tTx = 0.06                            "
                        "d = 10 ( Priv =  50%       PFa = 0.1% )                        "
                        "TS = 15                           "
                        "Per  Propag. =  Sferica        "
                        "Si clacola:  R = 17.5 Km                                               "
                        "Per Propag. = Sfer./Cil      "
                        "Si calcola: R = 28.9 Km  ",
             .fore = palette::blue, .word_wrap = true},
        });
        return c;
    }();
    return list;
}

// 0 to 50 km across, 0 to 400 dB of two-way loss upward.
constexpr RangeGraph kGraph{.left = 500, .top = 0, .twips_per_km = 128.8, .twips_per_db = 11.2};
constexpr double kRangeEnd = 50, kCurveStep = 0.1, kScanStep = 0.001;

}  // namespace

ActiveRangeWindow::ActiveRangeWindow() : Form(kSpec, controls()) {
    filter_numeric({"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8"}, common::kSuiteDigits);
    control<forms::Button>("Command1").on_click = [this] { calcoloattivo(); };
    set_tab_order({"Text1", "Text2", "Text3", "Text4", "Text5", "Text7", "Text8", "Text6", "Command1", "Combo1"});
}

void ActiveRangeWindow::Form_Paint() { draw_frame(canvas(), kGraph); }

// Solves the sonar equation for the largest two-way loss allowed, draws that
// loss against range and the allowed loss, and finds the range by scanning.
// A zero in a tested field, or values outside the formulas' domain (d and the
// pulse length of opposite signs, values that overflow), leave the result
// label as it was and draw nothing but the frame and the circle on the origin.
// A finite absorption keeps every loss finite; a curve point too far off the
// graph for single precision is left out, and the scan still runs.
void ActiveRangeWindow::calcoloattivo() {
    common::Surface& s = canvas();
    s.clear();
    draw_frame(s, kGraph);
    const double k = spreading_from_law_text(text_of("Combo1"));
    const double ftx = read_number("Text1");
    const double bwrx = read_number("Text2");
    const double d = read_number("Text8");
    const double ttx = read_number("Text7");
    const double sl = read_number("Text3");
    const double nl = read_number("Text4");
    const double di = read_number("Text5");
    const double ts = read_number("Text6");
    double solution_range = 0, solution_loss = 0;  // the loss one way
    if (ftx != 0 && bwrx != 0 && ttx != 0) {
        const double alpha = common::thorp_absorption(ftx / 1000, 0);
        const double dt = common::detection_threshold(bwrx, d, ttx);
        const double allowed = sl + ts - nl + di - dt;
        // Doubling the one-way loss gives 2·α·R + 2·K·log10 R + 120 to the bit.
        const auto two_way = [&](double r) { return 2 * common::propagation_loss(r, k, alpha); };
        if (std::isfinite(alpha) && common::fits_surface(kGraph.y(allowed))) {
            common::stepped_loop(kCurveStep, kRangeEnd, kCurveStep, [&](double r) {
                const double x = kGraph.x(r);
                if (const double y = kGraph.y(two_way(r)); common::fits_surface(y)) s.point(x, y, palette::blue);
                s.point(x, kGraph.y(allowed), palette::red);
            });
            const std::optional<common::ScanMatch> match =
                common::range_by_scan(two_way, allowed, kCurveStep, kRangeEnd, kScanStep);
            if (match) solution_range = match->range, solution_loss = match->loss / 2;
            show_pattern("Label12", match ? common::Result(match->range) : common::Result(), "###.0");
        }
    }
    mark_solution(s, kGraph.x(solution_range), kGraph.bottom() - 22.4 * solution_loss);
}

FORMS_WINDOW("ondavera", "Form16", ActiveRangeWindow);

}  // namespace suite
