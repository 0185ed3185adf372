#pragma once
#include <QImage>

namespace pictures {

// A grainy black-and-white photograph of a hydrophone base, 662 x 512
// pixels: a large curved structure of tall vertical staves held by
// horizontal bars, standing in a workshop.
//
// Drawing it takes longer than a display frame, so the build draws it once
// (store_grey_picture) and the program shows the grey levels it stored.
QImage hydrophone_base_photograph();
QImage draw_hydrophone_base_photograph();

}  // namespace pictures
