#include "forms/circle_stamp.h"

#include <QImage>
#include <QPainter>
#include <cmath>

#include "forms/vector_state.h"

namespace forms {

std::vector<QPoint> circle_stamp(double radius_px) {
    const int half = static_cast<int>(std::ceil(radius_px)) + 2;
    QImage area(2 * half + 1, 2 * half + 1, QImage::Format_RGB32);
    area.fill(Qt::white);
    {
        QPainter p(&area);
        p.setPen(QPen(Qt::black, 0));
        p.drawEllipse(QPointF(half, half), radius_px, radius_px);
    }
    std::vector<QPoint> pixels;
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x)
            if (area.pixel(x, y) != QColor(Qt::white).rgb()) pixels.emplace_back(x - half, y - half);
    if (pixels.empty()) pixels.emplace_back(0, 0);
    return pixels;
}

const std::vector<QPoint>& CircleStamps::of(double radius_px) {
    for (const Stamp& s : stamps_)
        if (s.radius_px == radius_px) return s.pixels;
    // A surface uses a radius or two; one drawing its circles at ever new
    // radii keeps a few at a time.
    if (stamps_.size() == 8) stamps_.clear();
    stamps_.push_back({radius_px, circle_stamp(radius_px)});
    clear_wide_vector_state();
    return stamps_.back().pixels;
}

}  // namespace forms
