#pragma once
#include <optional>
#include <span>

#include "common/surface.h"
#include "demonstrator/console_build.h"

namespace demonstrator {

// One tick of the bar display (`correlazione`), straight onto the surface:
// for each cell in order, a yellow line from the base y 4500 up to the bar's
// top y = 1500·v + 60, then a line from just above the top up to y 1000 in
// the ground colour, or in green on the pointed cell, which draws the cursor.
// Each cell so overwrites only its own column from the base to y 1000.
void draw_bearing_cells(common::Surface& surface, std::span<const float> video, int puntamento);

// Where `Shape1` stands for the threshold slider's value: the masks run from
// the threshold y = value down to the base (top and height); the marker bar
// keeps its height of 200 and stands at |value − 4500|, its slider running
// the other way. None for a build without a threshold.
struct ThresholdMark {
    double top;
    std::optional<double> height;
};
std::optional<ThresholdMark> threshold_mark(Threshold threshold, int value);

}  // namespace demonstrator
