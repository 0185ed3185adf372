#pragma once
#include <span>

namespace common {

// Spreads equally spaced tap (or beam) outputs onto display cells. Tap k lands
// on cell left_taper.size() + factor·k. A cell j steps past tap t, before the
// next one, takes u(t) + (u(t + factor) − u(t))·j/factor; the cells before the
// first tap take the first tap's output times left_taper, those after the last
// tap take the last one's times right_taper. Every value is worked out in
// double precision and stored in single. `cells` holds exactly
// left_taper.size() + factor·(taps.size() − 1) + 1 + right_taper.size() cells.
void tap_interpolation(std::span<const float> taps, int factor, std::span<const double> left_taper,
                       std::span<const double> right_taper, std::span<float> cells);

}  // namespace common
