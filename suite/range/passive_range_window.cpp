#include "suite/range/passive_range_window.h"

#include <algorithm>
#include <cmath>

#include "common/detection_range.h"
#include "common/key_filter.h"
#include "common/propagation.h"
#include "forms/windows.h"
#include "suite/range/passive_range_controls.h"
#include "suite/range/range_graph.h"
#include "suite/range/spreading_choice.h"

namespace suite {
namespace {

using Build = PassiveRangeWindow::Build;

const forms::FormSpec kSpec{
    .name = "Form15",
    .caption = "Calcolo della portata di scoperta di un sonar passivo (propagazione normale)",
};

// 0 to 100 km across, 0 to 200 dB upward.
constexpr RangeGraph kGraph{.left = 500, .top = 500, .twips_per_km = 64.4, .twips_per_db = 22.4};
constexpr double kGraphTopLoss = 200, kGraphEnd = 100, kScanEnd = 500, kStep = 0.1;

// The fixed-parameter build's sonar: an 8 to 15 kHz band and the
// spherical-then-cylindrical law.
constexpr double kFixedF1 = 8000, kFixedF2 = 15000, kFixedSourceLevel = 142, kFixedNoiseLevel = 46,
                 kFixedDirectivityIndex = 24.5;
constexpr double kFixedSpreading = common::spreading_coefficient(common::SpreadingLaw::SphericalThenCylindrical);

}  // namespace

PassiveRangeWindow::PassiveRangeWindow(Build build)
    : Form(kSpec, build == Build::Suite ? suite_passive_range_controls() : fixed_passive_range_controls()),
      build_(build) {
    control<forms::Button>("Command1").on_click = [this] { calcolopassivo(); };
    if (build_ == Build::Suite) {
        filter_numeric({"Text1", "Text2", "Text3", "Text4", "Text5", "Text7", "Text8"}, common::kSuiteDigits);
        set_tab_order({"Text1", "Text2", "Text3", "Text4", "Text5", "Text7", "Text8", "Command1", "Combo1"});
    } else {
        filter_numeric({"Text7", "Text8"}, common::kSuiteDigits);
        set_tab_order({"Text7", "Text8", "Command1"});
    }
}

void PassiveRangeWindow::Form_Paint() { draw_frame(canvas(), kGraph); }

std::optional<PassiveRangeWindow::Sonar> PassiveRangeWindow::read_sonar() const {
    if (build_ == Build::FixedParameters) {
        const double d = read_number("Text8");
        const double rc = read_number("Text7");
        if (rc == 0) return std::nullopt;
        return Sonar{kFixedF1, kFixedF2, kFixedSourceLevel, kFixedNoiseLevel, kFixedDirectivityIndex, rc, d,
                     kFixedSpreading};
    }
    const double k = spreading_from_law_text(text_of("Combo1"));
    const double f1 = read_number("Text1");
    const double f2 = read_number("Text2");
    const double d = read_number("Text8");
    const double rc = read_number("Text7");
    const double sl = read_number("Text3");
    const double nl = read_number("Text4");
    const double di = read_number("Text5");
    if (f1 == 0 || f2 == 0 || rc == 0) return std::nullopt;
    return Sonar{f1, f2, sl, nl, di, rc, d, k};
}

// Solves the sonar equation for the largest loss allowed, draws the loss
// against range and the allowed loss, and finds the range by scanning.
// A zero in a tested field, or values outside the formulas' domain (a band
// with F2 not above F1, d or RC of the wrong sign, values that overflow),
// leave the result label as it was and draw nothing but the frame and the
// circle on the origin. A finite absorption keeps every loss finite, and the
// curve is held at the top of the graph, so only the allowed loss can put a
// point beyond single precision.
void PassiveRangeWindow::calcolopassivo() {
    common::Surface& s = canvas();
    s.clear();
    draw_frame(s, kGraph);
    common::ScanMatch solution{0, 0};
    if (const std::optional<Sonar> sonar = read_sonar()) {
        const common::Band band = common::band_centre(sonar->f1, sonar->f2);
        const double alpha = common::thorp_absorption(band.centre / 1000, 0);
        const double dt = common::detection_threshold(band.width, sonar->detection_index, 2 * sonar->rc);
        const double allowed = common::passive_sonar_equation(sonar->source_level, sonar->directivity_index,
                                                              sonar->noise_level, dt, band.width);
        const auto loss = [&](double r) { return common::propagation_loss(r, sonar->k, alpha); };
        if (std::isfinite(alpha) && common::fits_surface(kGraph.y(allowed))) {
            common::stepped_loop(kStep, kGraphEnd, kStep, [&](double r) {
                const double x = kGraph.x(r);
                s.point(x, kGraph.y(std::min(loss(r), kGraphTopLoss)), common::palette::blue);
                s.point(x, kGraph.y(allowed), common::palette::red);
            });
            solution = common::range_by_scan(loss, allowed, kStep, kScanEnd, kStep).value_or(solution);
            show_plain("Label12", common::whole_part(solution.range));
        }
    }
    mark_solution(s, kGraph.x(solution.range), kGraph.y(solution.loss));
}

FORMS_WINDOW("ondavera", "Form15", PassiveRangeWindow(Build::Suite));
FORMS_PROGRAM("zudavivad", "Form15");
FORMS_WINDOW("zudavivad", "Form15", PassiveRangeWindow(Build::FixedParameters));

}  // namespace suite
