#include "pictures/hydrophone_base_photograph.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "pictures/grain.h"

namespace pictures {
namespace {

constexpr int kWidth = 662, kHeight = 512;
constexpr double kPi = 3.14159265358979;

// The base is an arc of a cylinder seen from a little above: its centre
// line, its radius across the picture, how far the rims bow down toward the
// viewer, and the heights of its top and bottom rims at the sides.
constexpr double kCentreX = 331, kRadius = 270, kBow = 46;
constexpr double kTop = 60, kBottom = 400;
constexpr double kHalfArc = 78 * kPi / 180;
constexpr int kStaves = 36;
const double kBarHeights[] = {0.04, 0.30, 0.56, 0.82, 0.97};

// Where the point at angle a (0 faces the viewer) and height h (0 top rim,
// 1 bottom rim) of the cylinder appears, on its near side (toward = 1) or on
// its far side seen through the gaps (toward = -1).
QPointF on_base(double a, double h, double toward = 1) {
    return {kCentreX + kRadius * std::sin(a), kTop + h * (kBottom - kTop) + toward * kBow * std::cos(a)};
}

void draw_workshop(QPainter& p) {
    QLinearGradient wall(0, 0, 0, kHeight);
    wall.setColorAt(0.0, QColor(150, 150, 150));
    wall.setColorAt(0.62, QColor(190, 190, 190));
    wall.setColorAt(0.63, QColor(110, 110, 110));
    wall.setColorAt(1.0, QColor(70, 70, 70));
    p.fillRect(0, 0, kWidth, kHeight, wall);
}

// A stave's brightness: lit from the left, darker as it turns away.
QColor stave_shade(double a) {
    const int v = static_cast<int>(150 + 80 * std::sin(a + 0.6) * std::cos(a));
    return QColor(v, v, v);
}

// The staves of one side; the far side lies in the shade of the near one.
void draw_staves(QPainter& p, double toward) {
    const double step = 2 * kHalfArc / kStaves;
    for (int i = 0; i < kStaves; ++i) {
        const double a0 = -kHalfArc + i * step, a1 = a0 + 0.72 * step;
        QPainterPath stave;
        stave.moveTo(on_base(a0, 0, toward));
        stave.lineTo(on_base(a1, 0, toward));
        stave.lineTo(on_base(a1, 1, toward));
        stave.lineTo(on_base(a0, 1, toward));
        stave.closeSubpath();
        const QColor shade = stave_shade(0.5 * (a0 + a1));
        p.fillPath(stave, toward > 0 ? shade : shade.darker(260));
        p.setPen(QPen(QColor(40, 40, 40), 1));
        p.drawLine(on_base(a1, 0, toward), on_base(a1, 1, toward));
    }
}

void draw_bars(QPainter& p, double toward) {
    for (double h : kBarHeights) {
        QPainterPath bar;
        bar.moveTo(on_base(-kHalfArc - 0.03, h, toward));
        for (double a = -kHalfArc; a <= kHalfArc + 0.03; a += 0.02) bar.lineTo(on_base(a, h, toward));
        p.setPen(QPen(QColor(30, 30, 30), 7, Qt::SolidLine, Qt::FlatCap));
        p.drawPath(bar);
        if (toward < 0) continue;
        p.setPen(QPen(QColor(205, 205, 205), 2, Qt::SolidLine, Qt::FlatCap));
        p.drawPath(bar.translated(0, -3));
    }
}

// The trestles the base stands on.
void draw_supports(QPainter& p) {
    p.setPen(QPen(QColor(25, 25, 25), 7));
    for (double a : {-0.9, -0.3, 0.3, 0.9}) {
        const QPointF foot = on_base(a, 1);
        p.drawLine(foot, foot + QPointF(-14, 44));
        p.drawLine(foot, foot + QPointF(14, 44));
    }
}

QImage to_grey(const QImage& image) {
    return image.convertToFormat(QImage::Format_Grayscale8).convertToFormat(QImage::Format_RGB32);
}

}  // namespace

QImage draw_hydrophone_base_photograph() {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        draw_workshop(p);
        draw_supports(p);
        draw_staves(p, -1);
        draw_bars(p, -1);
        draw_staves(p, 1);
        draw_bars(p, 1);
    }
    image = to_grey(image);
    add_grain(image, 28, 662512);
    return image;
}

}  // namespace pictures
