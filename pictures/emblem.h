#pragma once
#include <QImage>

namespace pictures {

// The suite's emblem: a blue line drawing of a submarine in side view on
// cyan, 151 x 82 pixels.
QImage emblem();

// The title window's icon: concentric rings in two colours, 32 x 32.
QImage rings_icon();

}  // namespace pictures
