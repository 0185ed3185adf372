#include "pictures/reflection_sketch.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace pictures {
namespace {

constexpr int kWidth = 242, kHeight = 145;
constexpr int kDepth = 40;        // the submarines' line
constexpr int kBottom = 116;      // top of the bottom band
constexpr int kLeftX = 34, kRightX = 208;

// A small submarine in side view centred on (x, y), bow to the right.
void draw_submarine(QPainter& p, int x, int y) {
    QPainterPath hull;
    hull.addRoundedRect(QRectF(x - 20, y - 4, 40, 9), 4.5, 4.5);
    p.fillPath(hull, QColor(40, 40, 90));
    p.fillRect(QRect(x - 6, y - 10, 9, 7), QColor(40, 40, 90));
}

}  // namespace

QImage reflection_sketch() {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(QColor(170, 215, 255));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    font.setBold(true);
    p.setFont(font);

    // The bottom, a sandy band.
    p.fillRect(QRect(0, kBottom, kWidth, kHeight - kBottom), QColor(194, 160, 100));
    p.setPen(QColor(120, 90, 40));
    p.drawLine(0, kBottom, kWidth, kBottom);
    p.setPen(Qt::black);
    p.drawText(QRect(0, kBottom, kWidth, kHeight - kBottom), Qt::AlignCenter, QStringLiteral("fondo"));

    // The distance d between the two submarines.
    p.setPen(QPen(Qt::black, 1, Qt::DashLine));
    p.drawLine(kLeftX, kDepth, kRightX, kDepth);
    p.setPen(Qt::black);
    p.drawText(QRect(0, kDepth - 22, kWidth, 14), Qt::AlignHCenter, QStringLiteral("d"));

    // The height h from the left submarine down to the bottom.
    p.drawLine(kLeftX, kDepth + 5, kLeftX, kBottom);
    p.drawText(QRect(kLeftX - 16, (kDepth + kBottom) / 2 - 7, 12, 14), Qt::AlignRight, QStringLiteral("h"));

    // The ray, reflected half-way between them.
    const int middle = (kLeftX + kRightX) / 2;
    p.setPen(QPen(QColor(200, 0, 0), 1.5));
    p.drawLine(kLeftX, kDepth, middle, kBottom);
    p.drawLine(middle, kBottom, kRightX, kDepth);

    // The depression angle b between the horizontal and the ray.
    const double angle = std::atan2(kBottom - kDepth, middle - kLeftX) * 180 / 3.14159265358979;
    constexpr int radius = 30;
    p.setPen(QPen(Qt::black, 1));
    p.drawArc(QRect(kLeftX - radius, kDepth - radius, 2 * radius, 2 * radius), 0, static_cast<int>(-angle * 16));
    p.drawText(QRect(kLeftX + radius + 2, kDepth + 4, 24, 14), Qt::AlignLeft, QStringLiteral("b°"));

    draw_submarine(p, kLeftX, kDepth);
    draw_submarine(p, kRightX, kDepth);
    return image;
}

}  // namespace pictures
