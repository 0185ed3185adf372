#pragma once
#include "common/surface.h"

namespace common {

// A dotted grid panel: columns of dots every `column_spacing` twips with a
// dot every `column_dot_step`, rows every `row_spacing` with a dot every
// `row_dot_step`.
struct GridPanel {
    double width, height;
    double column_spacing, column_dot_step;
    double row_spacing, row_dot_step;
};

inline constexpr GridPanel kFullPanel{6440, 4480, 322, 28, 224, 42};
inline constexpr GridPanel kHalfPanel{3220, 2240, 161, 14, 112, 21};

// Draws the dots of a panel at (x0, y0) in the foreground colour; no axes.
void draw_dot_grid(Surface& s, double x0, double y0, const GridPanel& panel);

// x of frequency f (kHz) on the three-decade frame: 400 + 3066.7 log10(10 f).
double log_frequency_x(double f_khz);

// The dotted 0.1 to 100 kHz frame and its two black axes.
void draw_log_frequency_frame(Surface& s);

}  // namespace common
