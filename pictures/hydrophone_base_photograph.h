#pragma once
#include <QImage>

namespace pictures {

// A grainy black-and-white photograph of a hydrophone base, 662 x 512
// pixels: a large curved structure of tall vertical staves held by
// horizontal bars, standing in a workshop.
QImage hydrophone_base_photograph();

}  // namespace pictures
