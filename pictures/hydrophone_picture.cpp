#include "pictures/hydrophone_picture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace pictures {
namespace {

const QColor kOrange(236, 120, 30);
const QColor kLightBrown(200, 160, 110);
constexpr int kBands = 9;

// The body's colours across its width: shaded at both edges, a highlight
// just above the axis, as a lit cylinder looks.
QLinearGradient cylinder_shading(const QColor& colour, double radius) {
    QLinearGradient g(0, -radius, 0, radius);
    g.setColorAt(0.0, colour.darker(150));
    g.setColorAt(0.3, colour.lighter(135));
    g.setColorAt(0.6, colour);
    g.setColorAt(1.0, colour.darker(190));
    return g;
}

}  // namespace

QImage hydrophone_picture(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // The body runs from `tail` (where the cable leaves) to `nose`.
    const QPointF tail(0.24 * width, 0.22 * height), nose(0.95 * width, 0.86 * height);
    const QLineF axis(tail, nose);
    const double length = axis.length();
    const double radius = std::max(2.0, 0.085 * height);

    // The cable: a thin loop from the tail end, round and back across itself.
    p.setPen(QPen(QColor(40, 40, 40), std::max(1.0, height / 60.0)));
    QPainterPath cable;
    cable.moveTo(tail);
    cable.cubicTo(QPointF(0.12 * width, 0.06 * height), QPointF(0.01 * width, 0.20 * height),
                  QPointF(0.04 * width, 0.45 * height));
    cable.cubicTo(QPointF(0.07 * width, 0.70 * height), QPointF(0.22 * width, 0.62 * height),
                  QPointF(0.17 * width, 0.34 * height));
    cable.cubicTo(QPointF(0.14 * width, 0.16 * height), QPointF(0.08 * width, 0.06 * height),
                  QPointF(0.02 * width, 0.04 * height));
    p.drawPath(cable);

    // The body, drawn lying along the x axis of a turned frame.
    p.translate(tail);
    p.rotate(-axis.angle());
    p.setPen(Qt::NoPen);
    const double band = length / kBands;
    for (int i = 0; i < kBands; ++i)
        p.fillRect(QRectF(i * band, -radius, band + 0.5, 2 * radius),
                   cylinder_shading(i % 2 == 0 ? kOrange : kLightBrown, radius));
    // Rounded nose and a dark boot where the cable enters.
    p.setBrush(cylinder_shading(kOrange, radius));
    p.drawEllipse(QPointF(length, 0), radius * 0.7, radius);
    p.setBrush(cylinder_shading(QColor(60, 50, 40), radius));
    p.drawRect(QRectF(-radius * 0.8, -radius * 0.7, radius * 0.8, 1.4 * radius));
    return image;
}

QImage hydrophone_picture_small() { return hydrophone_picture(136, 64); }

QImage hydrophone_picture_large() { return hydrophone_picture(216, 101); }

}  // namespace pictures
