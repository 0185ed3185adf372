/*
 * Sets up the active-sonar range window and computes its answer when Calcolo is clicked. The
 * constructor filters the eight entry boxes to digits and wires the button. read_sonar turns the
 * fields into a Sonar. calcoloattivo clears the canvas and redraws the frame, then plots the
 * two-way loss in blue and the allowed loss in red over 0 to 50 km. It scans for the range where
 * the two meet, writes that range to Label12 and circles it. Form_Paint draws only the frame; the
 * curves come only from calcoloattivo.
 */
#include "suite/range/active_range_window.h"

#include <cmath>

#include "common/detection_range.h"
#include "common/key_filter.h"
#include "common/propagation.h"
#include "forms/describe.h"
#include "forms/windows.h"
#include "suite/range/range_graph.h"
#include "suite/range/spreading_choice.h"

namespace suite {
namespace {

using namespace forms::describe;
namespace palette = common::palette;

// Form16 is the key that FORMS_WINDOW registers at the end of this file, and the form that the
// function selector's Command11 opens.
const forms::FormSpec kSpec{
    .name = "Form16",
    .caption = "Calcolo della portata di scoperta di un sonar attivo (propagazione normale)",
};

// Built once, on the first call, and returned by reference, so every window of this kind reads the
// same table. Sizes are in twips. The axis captions 400 dB, 0 dB and 50 Km mark the ends of
// kGraph's scales.
const std::vector<forms::ControlSpec>& controls() {
    static const std::vector<forms::ControlSpec> list{
        entry_box("Text1", 840, 4920, 735, 285, ""),
        entry_box("Text2", 840, 5400, 735, 285, ""),
        entry_box("Text3", 840, 5880, 735, 285, ""),
        entry_box("Text4", 840, 6360, 735, 285, ""),
        entry_box("Text5", 840, 6840, 735, 285, ""),
        entry_box("Text7", 840, 7320, 735, 285, ""),
        entry_box("Text8", 840, 7800, 735, 285, ""),
        entry_box("Text6", 840, 8280, 735, 285, ""),
        button("Command1", 1800, 7440, 1575, 495, "Calcolo", {.font = bold(8.25)}),
        drop_down("Combo1", 1680, 4920, 1695, 315, "Propagazione", {"Sferica", "Sfer.cil."}, {.font = bold(8.25)}),
        label("Label1", 120, 4920, 675, 255, "Ftx(Hz)", {.font = bold(8.25)}),
        label("Label2", 0, 5400, 795, 255, "Bwrx(Hz)", {.font = bold(8.25)}),
        label("Label3", 120, 5910, 675, 255, "SL(dB)", {.font = bold(8.25)}),
        label("Label4", 120, 6405, 675, 255, "NL(dB)", {.font = bold(8.25)}),
        label("Label5", 120, 6915, 675, 255, "DI(dB)", {.font = bold(8.25)}),
        label("Label7", 0, 7320, 795, 255, "tTx(Sec)", {.font = bold(8.25)}),
        label("Label8", 480, 7800, 255, 255, "d", {.font = bold(8.25)}),
        label("Label19", 120, 8280, 675, 255, "TS(dB)", {.font = bold(8.25)}),
        label("Label16", 1560, 4680, 2055, 255, "IMPOSTAZIONE DATI:", {.font = bold(8.25)}),
        label("Label9", 1680, 6360, 1935, 975,
              "La variabile di pressione  NL è espressa in dB/microPa/Hz*      *si legga radice di Hz",
              {.font = bold(8.25), .back = palette::active_title_text, .word_wrap = true}),
        label("Label18", 0, 0, 615, 255, "400 dB", {.font = bold(8.25), .transparent = true}),
        label("Label20", 0, 4320, 615, 375, "0 dB            0",
              {.font = bold(8.25), .transparent = true, .word_wrap = true}),
        label("Label21", 6840, 4560, 735, 255, "50 Km", {.font = bold(8.25)}),
        label("Label6", 7080, 4320, 735, 255, "distanza", {.transparent = true}),
        label("Label11", 6240, 1080, 2535, 255, "Soluzione grafico numerica",
              {.font = bold(8.25), .transparent = true}),
        label("Label14", 7560, 1920, 2775, 255, "Attenuazione per propagazione",
              {.font = bold(8.25), .fore = palette::blue}),
        label("Label15", 7560, 2280, 4935, 495, "Massima attenuazione consentita in base ai dati impostati",
              {.font = bold(8.25), .fore = palette::red}),
        label("Label13", 3600, 5280, 3360, 255, "Soluzione numerico iterativa  R (Km) =", {.font = bold(8.25)}),
        label("Label12", 6960, 5160, 855, 495, "", {.font = bold(13.5), .border = true}),
        label("Label17", 3960, 5640, 1935, 2895,
              "Esempio di calcolo:          "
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
              {.fore = palette::blue, .word_wrap = true}),
    };
    return list;
}

// 0 to 50 km across, 0 to 400 dB of two-way loss upward.
constexpr RangeGraph kGraph{.left = 500, .top = 0, .twips_per_km = 128.8, .twips_per_db = 11.2};
// kRangeEnd bounds both the curve and the scan. The curve is sampled every 0.1 km, about 500
// points, while the scan steps 0.001 km, far finer than the one decimal shown.
constexpr double kRangeEnd = 50, kCurveStep = 0.1, kScanStep = 0.001;

}  // namespace

ActiveRangeWindow::ActiveRangeWindow() : Form(kSpec, controls()) {
    filter_numeric({"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8"}, common::kSuiteDigits);
    control<forms::Button>("Command1").on_click = [this] { calcoloattivo(); };
    // Tab order follows the on-screen order, so Text7 and Text8 come before Text6, which sits at
    // the bottom.
    set_tab_order({"Text1", "Text2", "Text3", "Text4", "Text5", "Text7", "Text8", "Text6", "Command1", "Combo1"});
}

void ActiveRangeWindow::Form_Paint() { draw_frame(canvas(), kGraph); }

// Only frequency, band and pulse length are tested for zero, so a zero level, TS or d passes
// through. The final aggregate is positional and must follow Sonar's field order: SL, NL, DI, TS,
// pulse length, d, K.
std::optional<ActiveRangeWindow::Sonar> ActiveRangeWindow::read_sonar() const {
    const double k = spreading_from_law_text(text_of("Combo1"));
    const double ftx = read_number("Text1");
    const double bwrx = read_number("Text2");
    const double d = read_number("Text8");
    const double ttx = read_number("Text7");
    const double sl = read_number("Text3");
    const double nl = read_number("Text4");
    const double di = read_number("Text5");
    const double ts = read_number("Text6");
    if (ftx == 0 || bwrx == 0 || ttx == 0) return std::nullopt;
    return Sonar{ftx, bwrx, sl, nl, di, ts, ttx, d, k};
}

// Solves the sonar equation for the largest two-way loss allowed, draws that
// loss against range and the allowed loss, and finds the range by scanning.
// A zero in a tested field, or values outside the formulas' domain (d and the
// pulse length of opposite signs, values that overflow), leave the result
// label as it was and draw nothing but the frame and the circle on the origin.
// A finite absorption keeps every loss finite; a curve point too far off the
// graph for single precision is left out, and the scan still runs.
void ActiveRangeWindow::calcoloattivo() {
    common::Surface& s = canvas();
    // Clearing first removes the previous click's curves and circle.
    s.clear();
    draw_frame(s, kGraph);
    // When nothing is found, this zero pair puts the circle on the graph's origin.
    common::ScanMatch solution{0, 0};  // the loss both ways
    if (const std::optional<Sonar> sonar = read_sonar()) {
        // The Thorp formula takes kHz, so the example's 9000 Hz goes in as 9.
        const double alpha = common::thorp_absorption(sonar->ftx / 1000, 0);
        const double dt = common::detection_threshold(sonar->bwrx, sonar->detection_index, sonar->pulse_length);
        // The active sonar equation: with the example's figures, SL 231 + TS 15 − NL 45 + DI 24.5
        // gives 225.5 dB before the detection threshold is taken off.
        const double allowed = sonar->source_level + sonar->target_strength - sonar->noise_level +
                               sonar->directivity_index - dt;
        // Doubling the one-way loss gives 2·α·R + 2·K·log10 R + 120 to the bit.
        const auto two_way = [&](double r) { return 2 * common::propagation_loss(r, sonar->k, alpha); };
        if (std::isfinite(alpha) && common::fits_surface(kGraph.y(allowed))) {
            // The curve starts one step in rather than at 0, since the log10 R term has no finite
            // value at R = 0.
            common::stepped_loop(kCurveStep, kRangeEnd, kCurveStep, [&](double r) {
                const double x = kGraph.x(r);
                if (const double y = kGraph.y(two_way(r)); common::fits_surface(y)) s.point(x, y, palette::blue);
                // The red line is constant in range, so the check on allowed before the loop
                // covers all of its points.
                s.point(x, kGraph.y(allowed), palette::red);
            });
            // The scan spans the same 0.1 to 50 km as the curve, at the fine step.
            const std::optional<common::ScanMatch> match =
                common::range_by_scan(two_way, allowed, kCurveStep, kRangeEnd, kScanStep);
            if (match) solution = *match;
            // ###.0 shows one decimal, as in the example's 17.5 km; with no match an empty Result
            // is passed.
            show_pattern("Label12", match ? common::Result(match->range) : common::Result(), "###.0");
        }
    }
    mark_solution(s, kGraph.x(solution.range), kGraph.y(solution.loss));
}

FORMS_WINDOW("ondavera", "Form16", ActiveRangeWindow);

}  // namespace suite
