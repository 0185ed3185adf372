#pragma once
#include <QColor>
#include <QImage>

namespace pictures {

// A submarine in side view drawn in blue lines on a plain ground: hull,
// sail with periscope and mast, planes, rudder and propeller, deck line,
// torpedo doors and the sea surface. Laid out on 151 x 82 pixels and scaled
// to the size asked for, the lines staying one pixel wide.
QImage submarine_drawing(int width, int height, const QColor& ground);

// The ROC calculator's drawing: 142 x 78 pixels on light cyan.
QImage submarine_on_light_cyan();

}  // namespace pictures
