#include "pictures/emblem.h"

#include <QPainter>
#include <QPainterPath>

namespace pictures {

QImage emblem() {
    QImage image(151, 82, QImage::Format_RGB32);
    image.fill(QColor(0, 255, 255));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(QColor(0, 0, 255), 1));

    // Hull: a long rounded bow, a straight keel and a tapering stern.
    QPainterPath hull;
    hull.moveTo(12, 52);
    hull.cubicTo(12, 40, 22, 38, 34, 38);
    hull.lineTo(112, 38);
    hull.cubicTo(124, 40, 132, 44, 138, 48);
    hull.cubicTo(132, 52, 124, 56, 112, 58);
    hull.lineTo(34, 60);
    hull.cubicTo(22, 60, 12, 58, 12, 52);
    p.drawPath(hull);

    // Sail with periscope and mast.
    p.drawLine(48, 38, 52, 22);
    p.drawLine(52, 22, 72, 22);
    p.drawLine(72, 22, 76, 38);
    p.drawLine(58, 22, 58, 8);
    p.drawLine(58, 8, 63, 8);
    p.drawLine(66, 22, 66, 12);
    // Bow planes on the sail, stern planes and rudder, propeller.
    p.drawLine(44, 29, 56, 29);
    p.drawLine(120, 48, 134, 42);
    p.drawLine(120, 48, 134, 54);
    p.drawLine(128, 36, 132, 60);
    p.drawLine(138, 44, 142, 52);
    p.drawLine(142, 44, 138, 52);
    // Deck line, portholes of the torpedo doors, and the sea surface.
    p.drawLine(34, 44, 110, 44);
    p.drawEllipse(QPoint(22, 50), 2, 2);
    p.drawEllipse(QPoint(30, 50), 2, 2);
    for (int x = 2; x < 150; x += 12) p.drawArc(x, 70, 12, 6, 0, 180 * 16);
    return image;
}

QImage rings_icon() {
    QImage image(32, 32, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setPen(QPen(QColor(0, 0, 128), 2));
    for (int r = 3; r <= 15; r += 4) p.drawEllipse(QPointF(15.5, 15.5), r, r);
    return image;
}

}  // namespace pictures
