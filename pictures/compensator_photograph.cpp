#include "pictures/compensator_photograph.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "pictures/grain.h"

namespace pictures {
namespace {

constexpr int kWidth = 422, kHeight = 210;
constexpr double kAxisX = 180;
constexpr double kTilt = 0.22;  // rims seen from a little above: height of an ellipse per unit of radius

struct Step {
    double radius, top, bottom;
};
// The assembly from its base up; each step narrower than the one below.
constexpr Step kSteps[] = {{104, 134, 162}, {80, 94, 134}, {56, 62, 94}, {30, 40, 62}, {14, 26, 40}};

QLinearGradient metal(double left, double right, int brightness) {
    QLinearGradient g(left, 0, right, 0);
    g.setColorAt(0.0, QColor(brightness - 90, brightness - 90, brightness - 80));
    g.setColorAt(0.35, QColor(brightness + 40, brightness + 40, brightness + 45));
    g.setColorAt(0.7, QColor(brightness - 20, brightness - 20, brightness - 15));
    g.setColorAt(1.0, QColor(brightness - 100, brightness - 100, brightness - 90));
    return g;
}

// One step: its side, then its lit top rim.
void draw_step(QPainter& p, const Step& s) {
    const double rim = s.radius * kTilt;
    QPainterPath side;
    side.moveTo(kAxisX - s.radius, s.top);
    side.lineTo(kAxisX - s.radius, s.bottom);
    side.arcTo(QRectF(kAxisX - s.radius, s.bottom - rim, 2 * s.radius, 2 * rim), 180, 180);
    side.lineTo(kAxisX + s.radius, s.top);
    side.closeSubpath();
    p.setPen(QPen(QColor(40, 40, 50), 1));
    p.setBrush(metal(kAxisX - s.radius, kAxisX + s.radius, 150));
    p.drawPath(side);
    p.setBrush(QColor(205, 205, 212));
    p.drawEllipse(QPointF(kAxisX, s.top), s.radius, rim);
}

// A carrying handle standing out of a step's side.
void draw_handle(QPainter& p, double x, double y, double reach) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(30, 30, 35), 6, Qt::SolidLine, Qt::RoundCap));
    QPainterPath loop;
    loop.moveTo(x, y - 10);
    loop.cubicTo(x + reach, y - 12, x + reach, y + 12, x, y + 10);
    p.drawPath(loop);
    p.setPen(QPen(QColor(190, 190, 200), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(loop);
}

// A bundle of three cables leaving the base and ending in a connector.
void draw_cable_bundle(QPainter& p, QPointF from, QPointF bend, QPointF to, const QColor& colour) {
    p.setBrush(Qt::NoBrush);
    for (int strand = -1; strand <= 1; ++strand) {
        const QPointF apart(0, 4.0 * strand);
        QPainterPath cable;
        cable.moveTo(from + apart);
        cable.quadTo(bend + apart, to);
        p.setPen(QPen(QColor(10, 10, 15), 5, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(cable);
        p.setPen(QPen(strand == 0 ? colour : colour.darker(140), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(cable);
    }
    QRadialGradient shine(to - QPointF(2, 2), 8);
    shine.setColorAt(0, QColor(235, 225, 190));
    shine.setColorAt(1, QColor(120, 105, 60));
    p.setPen(QPen(QColor(30, 30, 20), 1));
    p.setBrush(shine);
    p.drawRoundedRect(QRectF(to.x() - 8, to.y() - 6, 16, 12), 3, 3);
}

// The arrow stands left of x = 385, where the compensator's picture box cuts
// the photograph off.
void draw_arrow(QPainter& p) {
    QPainterPath arrow;
    arrow.moveTo(352, 112);
    arrow.lineTo(366, 112);
    arrow.lineTo(366, 160);
    arrow.lineTo(380, 160);
    arrow.lineTo(359, 192);
    arrow.lineTo(338, 160);
    arrow.lineTo(352, 160);
    arrow.closeSubpath();
    p.setPen(QPen(QColor(20, 40, 120), 1));
    p.setBrush(QColor(60, 130, 255));
    p.drawPath(arrow);
}

}  // namespace

QImage compensator_photograph() {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        QRadialGradient ground(QPointF(kAxisX, 90), 300);
        ground.setColorAt(0, QColor(30, 50, 130));
        ground.setColorAt(1, QColor(5, 10, 55));
        p.fillRect(0, 0, kWidth, kHeight, ground);

        // Cables behind the base first, those in front of it after.
        draw_cable_bundle(p, {110, 150}, {40, 140}, {24, 106}, QColor(70, 70, 70));
        draw_cable_bundle(p, {250, 150}, {316, 140}, {326, 102}, QColor(80, 80, 80));
        for (const Step& s : kSteps) draw_step(p, s);
        draw_handle(p, kAxisX - 80, 114, -24);
        draw_handle(p, kAxisX + 80, 114, 24);
        draw_handle(p, kAxisX - 56, 78, -18);
        draw_handle(p, kAxisX + 56, 78, 18);
        draw_cable_bundle(p, {112, 176}, {50, 196}, {22, 172}, QColor(55, 55, 55));
        draw_cable_bundle(p, {150, 182}, {120, 198}, {84, 196}, QColor(150, 40, 30));
        draw_cable_bundle(p, {212, 182}, {250, 198}, {286, 196}, QColor(200, 170, 40));
        draw_cable_bundle(p, {248, 176}, {300, 196}, {318, 172}, QColor(55, 55, 60));
        draw_arrow(p);
    }
    add_grain(image, 10, 422210);
    return image;
}

}  // namespace pictures
