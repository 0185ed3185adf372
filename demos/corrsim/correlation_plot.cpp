#include "demos/corrsim/correlation_plot.h"

#include <optional>

#include "common/correlation.h"
#include "common/frames.h"
#include "common/stepped_loop.h"

namespace corrsim {

double snr_x(double snr_db) { return 9200 * (snr_db + 60) / 120; }

double correlation_y(double c) { return 3200 - 3200 * c; }

void draw_correlation_grid(common::Surface& s) {
    common::draw_dot_grid(s, 0, 0, common::GridPanel{9200, 3200, 460, 40, 320, 60});
    s.line(4600, 0, 4600, 3200);
}

// Over the plot's −60 to +60 dB r stays strictly between 0 and 1, so the
// arcsine law needs no guard term. Far outside it, where the power ratio
// leaves the range of a double, r is taken at its limit 0 or 1.
double computed_correlation(double snr_db) {
    const std::optional<double> r = common::correlation_from_snr(snr_db);
    return common::arcsine_law(r.value_or(snr_db > 0 ? 1 : 0), 0);
}

void draw_computed_curve(common::Surface& s) {
    common::stepped_loop(-60, 60, 0.1, [&](double snr_db) {
        s.point(snr_x(snr_db), correlation_y(computed_correlation(snr_db)), common::palette::red);
    });
}

}  // namespace corrsim
