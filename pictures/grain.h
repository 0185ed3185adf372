#pragma once
#include <QImage>

namespace pictures {

// Film grain for the photographs: every pixel's red, green and blue move
// together by a pseudo-random amount within +-amplitude. The same seed gives
// the same grain, so a picture is the same at every start.
void add_grain(QImage& image, int amplitude, quint32 seed);

}  // namespace pictures
