#pragma once
#include "common/surface.h"

namespace corrsim {

// The plot's scale, shared by both curves: S/N −60 dB at x = 0, 0 dB at
// 4600, +60 dB at 9200; a clipped correlation C of 0 on the bottom line
// y = 3200 and of 1 on the top line y = 0.
double snr_x(double snr_db);
double correlation_y(double c);

// "reticolo" without its caption: the dotted grid of 20 columns of 6 dB and
// 10 rows of 0.1 from the window's top-left corner, then the 0 dB line, all
// in the foreground colour.
void draw_correlation_grid(common::Surface& s);

// The clipped correlation the arcsine law gives for a signal in noise at
// snr_db: r = 1/(1 + 1/(10^(S/20))²), C = (2/3.14)·arctan(r/√(1 − r·r)).
double computed_correlation(double snr_db);

// The computed curve over whatever is drawn: S from −60 in accumulated steps
// of 0.1 dB up to 59.9 (1200 values), a red point at each.
void draw_computed_curve(common::Surface& s);

}  // namespace corrsim
