#pragma once
#include <QImage>

namespace pictures {

// "Per root hertz": a square-root sign over "Hz" in black, 47 x 33 pixels.
// Where the sign leaves the picture empty it lets the window's light grey
// show, so it may stand in a run of blanks without hiding the text beside it.
QImage root_hertz();

}  // namespace pictures
