#pragma once
#include <QImage>

namespace suite {

// The reference table beside the fixed-parameter build's result: the
// detection index d for six pairs of false-alarm and detection
// probabilities, drawn at the size of its picture control.
QImage detection_index_table();

}  // namespace suite
