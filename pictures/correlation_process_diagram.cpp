#include "pictures/correlation_process_diagram.h"

#include <QLineF>
#include <QPainter>
#include <cmath>

namespace pictures {
namespace {

constexpr int kWidth = 190, kHeight = 278;
constexpr QPointF kSource(166, 16);
constexpr QPointF kLeftPhone(20, 122), kRightPhone(122, 122);
constexpr double kRaysStartY = 30;   // where the rays leave the wavefront arcs
constexpr double kCentreX = 71.5;    // of the base and the processing chain below it

void text(QPainter& p, QPointF centre, const QString& s, const QColor& colour = Qt::black) {
    p.setPen(colour);
    p.drawText(QRectF(centre.x() - kWidth, centre.y() - 10, 2 * kWidth, 20), Qt::AlignCenter, s);
}

void double_arrow(QPainter& p, double top, double bottom) {
    constexpr double head = 4;
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(QPointF(kCentreX, top), QPointF(kCentreX, bottom));
    for (double side : {-head, head}) {
        p.drawLine(QPointF(kCentreX, top), QPointF(kCentreX + side, top + head));
        p.drawLine(QPointF(kCentreX, bottom), QPointF(kCentreX + side, bottom - head));
    }
}

// A point of the ray that ends at `phone`, at height y.
QPointF on_ray(QPointF phone, QPointF along, double y) {
    return phone + along * ((y - phone.y()) / along.y());
}

}  // namespace

QImage correlation_process_diagram() {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font(QStringLiteral("Arial"));
    font.setItalic(true);
    font.setPixelSize(12);
    p.setFont(font);

    // The rays all run the way from the source to the right hydrophone.
    QLineF toward(kSource, kRightPhone);
    toward.setLength(1);
    const QPointF along = toward.p2() - toward.p1();
    const QPointF across(-along.y(), along.x());

    // Source, its wavefront arcs and the rays.
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(kSource, 9, 5);
    text(p, kSource + QPointF(-64, -6), QStringLiteral("Sorgente"), Qt::red);
    p.setPen(QPen(Qt::black, 1));
    for (double r : {14.0, 20.0, 26.0}) {
        const double angle = toward.angle();
        p.drawArc(QRectF(kSource.x() - r, kSource.y() - r, 2 * r, 2 * r), static_cast<int>((angle - 35) * 16),
                  70 * 16);
    }
    text(p, kSource + QPointF(-30, 28), QStringLiteral("F"));
    p.drawLine(on_ray(kLeftPhone, along, kRaysStartY), kLeftPhone);
    p.drawLine(on_ray(kRightPhone, along, kRaysStartY), kRightPhone);

    // The wavefront through the right hydrophone, square to the rays; it
    // meets the left ray where the extra path tc begins.
    const double extra = QPointF::dotProduct(kLeftPhone - kRightPhone, along);
    const QPointF front = kLeftPhone - along * extra;
    p.setPen(QPen(Qt::darkGray, 1, Qt::DashLine));
    p.drawLine(kRightPhone + (kRightPhone - front) * 0.06, front - (kRightPhone - front) * 0.12);
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(front, kLeftPhone);
    text(p, (front + kLeftPhone) / 2 + across * 10, QStringLiteral("tc"));

    // The base with its two hydrophones and the normal at its middle.
    p.setPen(QPen(Qt::black, 5, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(kLeftPhone, kRightPhone);
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(QPointF(kCentreX, kLeftPhone.y() - 12), QPointF(kCentreX, kLeftPhone.y()));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::blue);
    p.drawEllipse(kLeftPhone, 4, 4);
    p.drawEllipse(kRightPhone, 4, 4);
    p.setBrush(Qt::NoBrush);
    text(p, {kCentreX, 140}, QStringLiteral("Sistema ricevente"));

    // The processing chain.
    double_arrow(p, 152, 178);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(0, 200, 0));
    p.drawRect(QRectF(kCentreX - 44, 178, 88, 24));
    p.setBrush(Qt::NoBrush);
    text(p, {kCentreX, 190}, QStringLiteral("Elaboratore"));
    double_arrow(p, 202, 228);
    text(p, {kCentreX, 242}, QStringLiteral("Correlazione"));
    text(p, {kCentreX, 260}, QStringLiteral("C=f(F,tc)"));
    return image;
}

}  // namespace pictures
