/*
 * Paints drawn controls: a frame with an etched border, an optional ground and a title, plus
 * rectangles and lines. Shape and Line take twips, convert them to pixels, and let the mouse pass
 * through to what lies beneath.
 */
#include <QPainter>

#include "forms/controls.h"
#include "forms/form.h"
#include "forms/frame_title.h"
#include "forms/text_layout.h"

namespace forms {

Frame::Frame(QWidget* parent) : QGroupBox(parent) { raise_events(this); }

// The palette never changes with the colour, so the controls inside keep
// theirs: the frame paints its own ground.
void Frame::set_back_colour(common::Colour c) {
    if (c == back_) return;
    back_ = c;
    update();
}

void Frame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // With no back_ set, no ground is filled; the title still gets the inherited colour from
    // back_colour.
    if (back_) painter.fillRect(rect(), to_qcolor(*back_));
    const TextMetrics metrics(font());
    // The etched box begins half a text line down, so its top edge runs through the title's line.
    const int line = static_cast<int>(metrics.line_height() / 2);
    const QRect etched(0, line, width() - 1, height() - line - 1);
    painter.setPen(to_qcolor(common::palette::button_shadow));
    // A shadow rectangle plus a highlight one a pixel further in give the etched edge.
    painter.drawRect(etched.adjusted(0, 0, -1, -1));
    painter.setPen(to_qcolor(common::palette::button_highlight));
    painter.drawRect(etched.adjusted(1, 1, 0, 0));
    painter.setPen(palette().color(QPalette::WindowText));
    draw_frame_title(painter, metrics, title(), width(), to_qcolor(back_colour()));
}

// A frame with no colour of its own shows that of the frame or window it
// stands on.
common::Colour Frame::back_colour() const {
    if (back_) return *back_;
    // Walks up through nested frames until one has a colour or a window is reached. Failing both,
    // the palette's window colour is used.
    if (const auto* container = qobject_cast<const Frame*>(parentWidget())) return container->back_colour();
    if (const auto* window = qobject_cast<const Form*>(parentWidget())) return window->back_colour();
    return from_qcolor(palette().color(QPalette::Window));
}

Shape::Shape(QWidget* parent, double top_twips, double height_twips, common::Colour fill, common::Colour border,
             bool opaque, int border_px, bool rounded)
    : QWidget(parent),
      top_(top_twips),
      height_(height_twips),
      fill_(fill),
      border_(border),
      opaque_(opaque),
      border_px_(std::max(1, border_px)),
      rounded_(rounded) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::set_top(double twips) {
    top_ = twips;
    move(x(), twips_to_px(twips));
}

void Shape::set_height(double twips) {
    height_ = twips;
    // A negative height gives zero pixels.
    resize(width(), std::max(0, twips_to_px(twips)));
}

void Shape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (rounded_) {
        // The pen is centred on its path, so a half-width inset keeps the border inside. Corners
        // are a tenth of the smaller side: 20 px on a 300x200 shape.
        const double inset = border_px_ / 2.0, radius = std::min(width(), height()) / 10.0;
        painter.setPen(QPen(to_qcolor(border_), border_px_));
        painter.setBrush(opaque_ ? QBrush(to_qcolor(fill_)) : QBrush(Qt::NoBrush));
        painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), radius, radius);
        return;
    }
    if (opaque_) painter.fillRect(rect(), to_qcolor(fill_));
    // Thick square borders are nested one-pixel rectangles, each a pixel further in.
    for (int i = 0; i < border_px_; ++i) {
        painter.setPen(to_qcolor(border_));
        painter.drawRect(rect().adjusted(i, i, -1 - i, -1 - i));
    }
}

// A line of width w pixels stands in a box that reaches w / 2 pixels past
// its end points.
Line::Line(QWidget* parent, double x1, double y1, double x2, double y2, common::Colour colour, int width_px)
    : QWidget(parent), colour_(colour), width_px_(std::max(1, width_px)) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    const QPoint a(twips_to_px(x1), twips_to_px(y1)), b(twips_to_px(x2), twips_to_px(y2));
    const int reach = width_px_ / 2;
    // Width 5 gives reach 2: two pixels added on the top and left, three on the bottom and right.
    const QRect box = QRect(a, b).normalized().adjusted(-reach, -reach, 1 + reach, 1 + reach);
    setGeometry(box);
    // The ends are kept relative to the box, since painting uses widget coordinates.
    from_ = a - box.topLeft();
    to_ = b - box.topLeft();
}

void Line::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Width 1 uses Qt's cosmetic zero-width pen.
    painter.setPen(QPen(to_qcolor(colour_), width_px_ > 1 ? width_px_ : 0));
    painter.drawLine(from_, to_);
}

}  // namespace forms
