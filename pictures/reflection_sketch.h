#pragma once
#include <QImage>

namespace pictures {

// The geometry of a distance measured through one bottom reflection, 242 x
// 145 pixels on light blue: two submarines at one depth, the distance "d"
// between them, the height "h" down to the bottom band "fondo", the ray that
// meets the bottom half-way, and the depression angle "b°" at the left one.
QImage reflection_sketch();

}  // namespace pictures
