#pragma once
#include <QImage>

namespace pictures {

// The reference table beside the fixed-parameter build's result: the
// detection index d for six pairs of false-alarm and detection
// probabilities, drawn at a size in pixels.
QImage detection_index_table(int width, int height);

}  // namespace pictures
