/*
 * Builds the emblem from the shared submarine drawing at a fixed size and colour, and paints the
 * icon's rings directly.
 */
#include "pictures/emblem.h"

#include <QPainter>

#include "pictures/submarine_drawing.h"

namespace pictures {

QImage emblem() { return submarine_drawing(151, 82, QColor(0, 255, 255)); }

QImage rings_icon() {
    QImage image(32, 32, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setPen(QPen(QColor(0, 0, 128), 2));
    // Radii 3, 7, 11 and 15 about the middle of the 32-pixel square.
    for (int r = 3; r <= 15; r += 4) p.drawEllipse(QPointF(15.5, 15.5), r, r);
    return image;
}

}  // namespace pictures
