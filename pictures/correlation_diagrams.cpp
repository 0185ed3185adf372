/*
 * Draws two labelled sketches of one scene, a source above a two-hydrophone base with a receiving
 * and processing chain below: bearing_diagram marks the arrival angle against the vertical,
 * time_diagram the path difference tc between the hydrophones. Both go through Sketch, which
 * clears the image to white and places everything at fractions of its width and height, so the
 * layout scales with the size asked for.
 */
#include "pictures/correlation_diagrams.h"

#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace pictures {
namespace {

// Places as fractions of the picture's width and height.
constexpr QPointF kSource{0.80, 0.09};
constexpr QPointF kLeftPhone{0.16, 0.42};
constexpr QPointF kRightPhone{0.74, 0.42};
constexpr QPointF kBaseMiddle{0.45, 0.42};

class Sketch {
public:
    // The image must outlive the Sketch, whose painter works on it; the font grows with the
    // height, 12 pixels at 300, never below 9.
    Sketch(QImage& image) : p_(&image), w_(image.width()), h_(image.height()) {
        image.fill(Qt::white);
        p_.setRenderHint(QPainter::Antialiasing);
        QFont font(QStringLiteral("MS Sans Serif"));
        font.setItalic(true);
        font.setPixelSize(std::max(9, h_ / 25));
        p_.setFont(font);
    }

    QPointF at(QPointF fraction) const { return {fraction.x() * w_, fraction.y() * h_}; }
    QPointF at(double fx, double fy) const { return at(QPointF(fx, fy)); }
    QPainter& painter() { return p_; }

    void text(double fx, double fy, const QString& s, const QColor& colour = Qt::black) {
        p_.setPen(colour);
        const QPointF c = at(fx, fy);
        // A box twice the picture's width and its full height, centred on the point, so
        // AlignCenter centres the text on that point without clipping it.
        p_.drawText(QRectF(c.x() - w_, c.y() - h_ / 2.0, 2.0 * w_, h_), Qt::AlignCenter, s);
    }

    void double_arrow(double fx, double fy1, double fy2) {
        const QPointF a = at(fx, fy1), b = at(fx, fy2);
        // Head legs of max(3, h / 60) pixels, 5 at a height of 300; with fy1 the smaller, the head
        // at fy1 points up and the one at fy2 down.
        const double head = std::max(3.0, h_ / 60.0);
        p_.setPen(QPen(Qt::black, 1));
        p_.drawLine(a, b);
        p_.drawLine(a, a + QPointF(-head, head));
        p_.drawLine(a, a + QPointF(head, head));
        p_.drawLine(b, b + QPointF(-head, -head));
        p_.drawLine(b, b + QPointF(head, -head));
    }

    // The source, its wavefront arcs, the arrival line and the base with a
    // blue hydrophone at each end.
    void source_and_base() {
        const QPointF source = at(kSource), middle = at(kBaseMiddle);
        p_.setPen(QPen(Qt::black, 1));
        p_.setBrush(QColor(255, 255, 200));
        p_.drawEllipse(source, w_ * 0.045, h_ * 0.025);
        p_.setBrush(Qt::NoBrush);
        p_.drawLine(source, middle);
        const QLineF arrival(source, middle);
        for (double r : {0.10, 0.14, 0.18}) {
            const double radius = r * w_;
            const QRectF box(source.x() - radius, source.y() - radius, 2 * radius, 2 * radius);
            // QLineF::angle gives degrees counter-clockwise and drawArc counts sixteenths, so each
            // arc spans 40 degrees centred on the line toward the base.
            p_.drawArc(box, static_cast<int>((arrival.angle() - 20) * 16), 40 * 16);
        }
        text(0.74, 0.25, QStringLiteral("F"));
        text(0.55, 0.05, QStringLiteral("Sorgente"), Qt::red);

        // FlatCap stops the thick base line at the hydrophone centres instead of past them.
        p_.setPen(QPen(Qt::black, std::max(3.0, h_ / 70.0), Qt::SolidLine, Qt::FlatCap));
        p_.drawLine(at(kLeftPhone), at(kRightPhone));
        p_.setPen(Qt::NoPen);
        p_.setBrush(Qt::blue);
        const double dot = std::max(3.0, w_ / 50.0);
        p_.drawEllipse(at(kLeftPhone), dot, dot);
        p_.drawEllipse(at(kRightPhone), dot, dot);
        p_.setBrush(Qt::NoBrush);
    }

    // Below the base: the receiving system, the processor and the correlation.
    void processing(const QString& formula, bool base_named) {
        text(0.45, 0.49, QStringLiteral("Sistema ricevente"));
        if (base_named) text(0.45, 0.54, QStringLiteral("(d)"), Qt::blue);
        double_arrow(0.45, 0.57, 0.65);
        const QRectF box(at(0.22, 0.65), at(0.68, 0.74));
        p_.setPen(Qt::black);
        p_.setBrush(QColor(0, 200, 0));
        p_.drawRect(box);
        p_.setBrush(Qt::NoBrush);
        text(0.45, 0.695, QStringLiteral("Elaboratore"));
        double_arrow(0.45, 0.74, 0.82);
        text(0.45, 0.86, QStringLiteral("Correlazione"));
        text(0.45, 0.93, formula);
    }

private:
    QPainter p_;
    int w_, h_;
};

}  // namespace

QImage bearing_diagram(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    Sketch s(image);
    s.source_and_base();
    // The angle between the arrival line and the vertical through the base.
    const QPointF middle = s.at(kBaseMiddle);
    s.painter().setPen(QPen(Qt::black, 1, Qt::DashLine));
    s.painter().drawLine(middle, s.at(kBaseMiddle.x(), 0.10));
    const double radius = 0.12 * height;
    const double arrival = QLineF(middle, s.at(kSource)).angle();
    s.painter().setPen(QPen(Qt::black, 1));
    // Starts straight up and sweeps arrival - 90 degrees; in a square picture the source lies
    // about 43 degrees above the horizontal, so the sweep is about -47, clockwise toward it.
    s.painter().drawArc(QRectF(middle.x() - radius, middle.y() - radius, 2 * radius, 2 * radius), 90 * 16,
                        static_cast<int>((arrival - 90) * 16));
    s.text(0.53, 0.24, QStringLiteral("a°"));
    s.processing(QStringLiteral("C=f[a°,F,d]"), true);
    return image;
}

QImage time_diagram(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    Sketch s(image);
    s.source_and_base();
    // Wavefronts through the two hydrophones, square to the arrival line; tc
    // is the way between them along it.
    const QPointF left = s.at(kLeftPhone), right = s.at(kRightPhone);
    QLineF toward(s.at(kBaseMiddle), s.at(kSource));
    toward.setLength(1);
    // Unit vector from the base's middle toward the source; across is that vector turned a quarter
    // turn.
    const QPointF along = toward.p2() - toward.p1();
    const QPointF across(-along.y(), along.x());
    // The base projected on the arrival direction, so left + gap lies on the wavefront through the
    // right hydrophone; in a square picture its length is about 0.42 of the width.
    const QPointF gap = along * QPointF::dotProduct(right - left, along);
    const double half = 0.12 * height;
    // The across-coordinate of left + gap measured from the right hydrophone; the right wavefront
    // runs from half on one side to a third of half beyond that point.
    const double reach = QPointF::dotProduct(left + gap - right, across);
    s.painter().setPen(QPen(Qt::darkGray, 1, Qt::DashLine));
    s.painter().drawLine(left - across * half, left + across * half);
    s.painter().drawLine(right + across * half, right + across * (reach - half / 3));
    s.painter().setPen(QPen(Qt::black, 1));
    s.painter().drawLine(left, left + gap);
    const QPointF label = left + gap / 2 - across * (0.05 * height);
    // text takes fractions, so the label point, set off the tc segment's middle by 5% of the
    // height, is divided back by the picture's size.
    s.text(label.x() / width, label.y() / height, QStringLiteral("tc"));
    s.processing(QStringLiteral("C=f(F,tc)"), false);
    return image;
}

}  // namespace pictures
