/*
 * Maps the list's text to a divisor of the pattern argument, then draws the resulting |sin u / u|
 * pattern as a dense sweep of red circles on a polar frame with rings.
 */
#include "demos/arraydir/hydrophone_base.h"

#include <array>
#include <cmath>

#include "common/choice.h"
#include "common/polar_grid.h"
#include "common/stepped_loop.h"

namespace arraydir {

double hydrophone_base_divisor(std::string_view list_text) {
    static constexpr std::array<common::ChoiceRow<double>, 5> kDivisors{{
        {"32 IDROFONI", 2},
        {"16 IDROFONI", 10},
        {"8 IDROFONI", 25},
        {"4 IDROFONI", 50},
        {"2 IDROFONI", 200},
    }};
    // The default survives when select_by_exact_text finds no row whose text matches exactly.
    double kk = 10;
    common::select_by_exact_text(list_text, kDivisors, kk);
    return kk;
}

double hydrophone_base_pattern(double t, double kk) {
    // u is in radians while t is in degrees. The first null, at |u| = π, therefore falls about 31°
    // off 180 for kk 10 and about 6° off for kk 2.
    const double u = (t + 0.001 - 180) / kk;
    return std::fabs(std::sin(u) / u);
}

void draw_pattern_sweep(common::Surface& s, double kk) {
    using namespace common;
    stepped_loop(90, 270, 0.01, [&](double t) {
        draw_polar_circle(s, (270 - t) * kDegreesToRadians, hydrophone_base_pattern(t, kk), 20, palette::red);
    });
}

void draw_directivity_plot(common::Surface& s, std::string_view list_text) {
    s.clear();
    common::draw_polar_grid(s, common::PolarDecoration::rings);
    draw_pattern_sweep(s, hydrophone_base_divisor(list_text));
}

}  // namespace arraydir
