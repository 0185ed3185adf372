#pragma once
#include <QImage>

namespace pictures {

// One hydrophone on a white ground: a slender cylinder banded in orange and
// light brown, lying diagonally from upper left to lower right, with a thin
// cable loop at its upper left end. Drawn afresh at the size asked for, so
// each window shows it sharp at its own size.
QImage hydrophone_picture(int width, int height);

// The sizes the windows show it at: 136 x 64 pixels beside the photograph of
// the base, 216 x 101 pixels beside each trace of the coherence animation.
QImage hydrophone_picture_small();
QImage hydrophone_picture_large();

}  // namespace pictures
