#include "pictures/root_hertz.h"

#include <QPainter>

namespace pictures {

QImage root_hertz() {
    QImage image(47, 33, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    // The sign fills the middle rows, about a text line's height, so that it
    // stays whole when the picture overhangs its line.
    const QPointF sign[] = {{3, 18}, {6, 16}, {10, 26}, {15, 8}, {44, 8}};
    p.drawPolyline(sign, 5);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(14);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRectF(16, 9, 28, 17), Qt::AlignCenter, QStringLiteral("Hz"));
    return image;
}

}  // namespace pictures
