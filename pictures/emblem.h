#pragma once
#include <QImage>

namespace pictures {

// The suite's emblem: a blue line drawing of a submarine in side view on
// cyan, 151 x 82 pixels.
QImage emblem();
// The size, in twips, of the picture control every window shows it in.
inline constexpr double kEmblemWidth = 2295, kEmblemHeight = 1095;

// The title window's icon: concentric rings in two colours, 32 x 32.
QImage rings_icon();

}  // namespace pictures
