/*
 * Draws dotted grid panels and the log-frequency frame on a Surface using its point and line
 * calls.
 */
#include "common/frames.h"

#include <cmath>

#include "common/stepped_loop.h"

namespace common {

void draw_dot_grid(Surface& s, double x0, double y0, const GridPanel& p) {
    // The first pass draws columns, with dots down each column; the second swaps the roles of the
    // loops to draw rows across.
    stepped_loop(0, p.width, p.column_spacing, [&](double i) {
        stepped_loop(0, p.height, p.column_dot_step, [&](double j) { s.point(x0 + i, y0 + j); });
    });
    stepped_loop(0, p.height, p.row_spacing, [&](double i) {
        stepped_loop(0, p.width, p.row_dot_step, [&](double j) { s.point(x0 + j, y0 + i); });
    });
}

double log_frequency_x(double f_khz) { return 400 + 3066.7 * std::log10(10 * f_khz); }

void draw_log_frequency_frame(Surface& s) {
    for (int y = 200; y <= 6600; y += 40)
        for (int k = 0; k <= 2; ++k)
            for (int m = 1; m <= 10; ++m) s.point(400 + 3066.7 * k + 3066.7 * std::log10(m), y, palette::black);
    for (int y = 200; y <= 6600; y += 320)
        for (int x = 400; x <= 9600; x += 60) s.point(x, y);
    s.line(400, 6600, 9600, 6600, palette::black);
    s.line(400, 200, 400, 6600, palette::black);
}

}  // namespace common
