/*
 * Draws the bar display straight onto a surface, and turns the threshold slider's value into the
 * place of Shape1 for each kind of threshold.
 */
#include "demonstrator/bearing_display.h"

#include <cstdlib>

#include "demonstrator/engine/bearing_cells.h"

namespace demonstrator {
namespace {

constexpr float kBase = 4500;      // the bars' base
constexpr float kDisplayTop = 1000;  // where each column ends at the top

}  // namespace

// `video` must hold at least kCells values, because each index below kCells is read without a
// check.
void draw_bearing_cells(common::Surface& surface, std::span<const float> video, int puntamento) {
    namespace palette = common::palette;
    for (int i = 0; i < kCells; ++i) {
        const float x = static_cast<float>(cell_x(i));
        const float v = video[static_cast<std::size_t>(i)];
        // For v = 1, the yellow line runs from 4500 to 1560.
        surface.line(x, kBase, x, 1500 * v + 60, palette::yellow);
        // This line starts at 1500·v + 59, one unit past the bar's top, so the two lines meet with
        // no gap. For v = 1 it runs from 1559 to 1000.
        surface.line(x, 1500 * v + 59, x, kDisplayTop, i == puntamento ? palette::green : palette::dark_green);
    }
}

std::optional<ThresholdMark> threshold_mark(Threshold threshold, int value) {
    switch (threshold) {
        case Threshold::Mask:
        case Threshold::BlackMask:
        // A mask's top is the slider value and its height is 4500 − value. A value of 3000 gives a
        // mask 1500 high, and 4500 gives height 0.
        case Threshold::OutlineMask: return ThresholdMark{static_cast<double>(value), kBase - value};
        // Slider value 4500 puts the marker bar at top 0, and value 0 puts it at 4500. No height
        // is returned, so the shape keeps its own.
        case Threshold::MarkerBar: return ThresholdMark{static_cast<double>(std::abs(value - 4500)), std::nullopt};
        case Threshold::None: break;
    }
    return std::nullopt;
}

}  // namespace demonstrator
