#include "forms/canvas.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "forms/controls.h"
#include "forms/text_layout.h"
#include "forms/units.h"
#include "forms/vector_state.h"

namespace forms {
namespace {

bool g_record_new = false;

// Pixels beyond which a coordinate is far off any screen.
constexpr double kFarOff = 1.0e6;

bool finite_and_near(double v) { return v > -kFarOff && v < kFarOff; }

// Clips the segment to the square [lo, hi] in both axes (Cohen-Sutherland):
// an end outside is moved onto the edge it crosses, so a far-off end never
// reaches the painter. False when nothing of the segment lies inside.
int outcode(double x, double y, double lo, double hi) {
    return (x < lo ? 1 : 0) | (x > hi ? 2 : 0) | (y < lo ? 4 : 0) | (y > hi ? 8 : 0);
}

bool clip_segment(double& x1, double& y1, double& x2, double& y2, double lo, double hi) {
    for (int round = 0; round < 8; ++round) {
        const int c1 = outcode(x1, y1, lo, hi), c2 = outcode(x2, y2, lo, hi);
        if ((c1 | c2) == 0) return true;
        if ((c1 & c2) != 0) return false;
        const int out = c1 ? c1 : c2;
        double x, y;
        if (out & 1) x = lo, y = y1 + (y2 - y1) * ((lo - x1) / (x2 - x1));
        else if (out & 2) x = hi, y = y1 + (y2 - y1) * ((hi - x1) / (x2 - x1));
        else if (out & 4) y = lo, x = x1 + (x2 - x1) * ((lo - y1) / (y2 - y1));
        else y = hi, x = x1 + (x2 - x1) * ((hi - y1) / (y2 - y1));
        if (!std::isfinite(x) || !std::isfinite(y)) return false;
        if (out == c1) x1 = x, y1 = y;
        else x2 = x, y2 = y;
    }
    return false;
}

}  // namespace

Canvas::Canvas(QWidget* form) : QWidget(form), recording_(g_record_new) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    image_ = QImage(1, 1, QImage::Format_RGB32);
    image_.fill(to_qcolor(back_));
    bind_pixels();
    since_flush_.start();
}

void Canvas::record_new_canvases(bool on) { g_record_new = on; }

void Canvas::set_recording(bool on) {
    recording_ = on;
    if (!on) recorded_.clear();
}

void Canvas::set_back_colour(common::Colour c) {
    back_ = c;
    image_.fill(to_qcolor(back_));
    update();
}

void Canvas::set_background_picture(QImage picture) {
    background_ = std::move(picture);
    QPainter(&image_).drawImage(0, 0, background_);
    update();
}

void Canvas::bind_pixels() {
    pixels_ = image_.bits();
    stride_ = image_.bytesPerLine();
    width_px_ = image_.width();
    height_px_ = image_.height();
    scale_ = pixels_per_twip();
}

// What was drawn reaches the screen once the handler returns. A handler that
// keeps drawing for longer than two frames shows its work at frame rate from
// then on; one that ends within two frames is not slowed by a flush.
void Canvas::check_flush() {
    until_check_ = 4096;
    if (!flush_posted_) {
        flush_posted_ = true;
        flush_after_ms_ = 33;
        since_flush_.restart();
        QMetaObject::invokeMethod(
            this,
            [this] {
                flush_posted_ = false;
                until_check_ = 0;
                update();
            },
            Qt::QueuedConnection);
        return;
    }
    if (since_flush_.elapsed() < flush_after_ms_ || !isVisible()) return;
    repaint();
    clear_wide_vector_state();
    flush_after_ms_ = 16;
    since_flush_.restart();
}

void Canvas::do_clear() {
    image_.fill(to_qcolor(back_));
    if (!background_.isNull()) QPainter(&image_).drawImage(0, 0, background_);
    text_x_ = text_y_ = 0;
    recorded_.clear();
    drew();
}

void Canvas::point_resolved(float x, float y, common::Colour rgb) {
    if (recording_) recorded_.push_back({Primitive::Kind::Point, x, y, 0, 0, rgb, {}});
    plot(x, y, rgb);
}

void Canvas::do_line(float x1, float y1, float x2, float y2, common::Colour c) {
    const common::Colour rgb = resolve(c);
    if (recording_) recorded_.push_back({Primitive::Kind::Line, x1, y1, x2, y2, rgb, {}});
    const double s = pixels_per_twip();
    double ax = x1 * s, ay = y1 * s, bx = x2 * s, by = y2 * s;
    if (!(std::isfinite(ax) && std::isfinite(ay) && std::isfinite(bx) && std::isfinite(by))) return;
    const double edge = std::max(image_.width(), image_.height()) + 2.0;
    if (!clip_segment(ax, ay, bx, by, -2.0, edge)) return;
    QPainter painter(&image_);
    painter.setPen(QPen(to_qcolor(rgb), 0));
    const QPointF a(std::floor(ax + 0.5), std::floor(ay + 0.5)), b(std::floor(bx + 0.5), std::floor(by + 0.5));
    painter.drawLine(a, b);
    drew();
}

void Canvas::do_circle(float x, float y, float r, common::Colour c) {
    const common::Colour rgb = resolve(c);
    if (recording_) recorded_.push_back({Primitive::Kind::Circle, x, y, r, 0, rgb, {}});
    const double s = pixels_per_twip();
    const double cx = x * s, cy = y * s, pr = std::fabs(r * s);
    if (!(finite_and_near(cx) && finite_and_near(cy) && finite_and_near(pr))) return;
    QPainter painter(&image_);
    painter.setPen(QPen(to_qcolor(rgb), 0));
    const QPointF centre(std::floor(cx + 0.5), std::floor(cy + 0.5));
    painter.drawEllipse(centre, pr, pr);
    drew();
}

void Canvas::print(const QString& text) {
    const common::Colour rgb = resolve(fore_);
    if (recording_) recorded_.push_back({Primitive::Kind::Text, static_cast<float>(text_x_), static_cast<float>(text_y_), 0, 0, rgb, text});
    QPainter painter(&image_);
    painter.setPen(to_qcolor(rgb));
    const TextMetrics metrics(text_font());
    draw_text_line(painter, metrics, twips_to_px(text_x_), twips_to_px(text_y_), text);
    text_x_ = 0;
    text_y_ += metrics.line_height() / pixels_per_twip();
    drew();
}

void Canvas::set_text_position(double x_twips, double y_twips) {
    text_x_ = x_twips;
    text_y_ = y_twips;
}

double Canvas::text_width(const QString& text) const { return TextMetrics(text_font()).width(text) / pixels_per_twip(); }

double Canvas::text_height() const { return TextMetrics(text_font()).line_height() / pixels_per_twip(); }

QFont Canvas::text_font() const { return parentWidget() ? parentWidget()->font() : font(); }

void Canvas::draw_picture(double x_twips, double y_twips, const QImage& picture) {
    QPainter(&image_).drawImage(twips_to_px(x_twips), twips_to_px(y_twips), picture);
    drew();
}

void Canvas::paintEvent(QPaintEvent* e) {
    QPainter painter(this);
    painter.fillRect(e->rect(), to_qcolor(back_));
    painter.drawImage(e->rect().topLeft(), image_, e->rect());
}

// The image only grows, keeping what was drawn and laying the background
// picture under the new area; growth asks the window to repaint its own figure.
void Canvas::resizeEvent(QResizeEvent*) {
    if (width() <= image_.width() && height() <= image_.height()) return;
    QImage grown(std::max(width(), image_.width()), std::max(height(), image_.height()), QImage::Format_RGB32);
    grown.fill(to_qcolor(back_));
    QPainter painter(&grown);
    if (!background_.isNull()) painter.drawImage(0, 0, background_);
    painter.drawImage(0, 0, image_);
    painter.end();
    image_ = std::move(grown);
    bind_pixels();
    if (on_grow) on_grow();
}

void Canvas::mousePressEvent(QMouseEvent* e) {
    if (on_mouse_down)
        on_mouse_down(legacy_mouse_button(e->button()), legacy_shift_state(e->modifiers()),
                      e->position().x() / pixels_per_twip(), e->position().y() / pixels_per_twip());
}

void Canvas::mouseReleaseEvent(QMouseEvent* e) {
    if (on_mouse_up)
        on_mouse_up(legacy_mouse_button(e->button()), legacy_shift_state(e->modifiers()),
                    e->position().x() / pixels_per_twip(), e->position().y() / pixels_per_twip());
}

}  // namespace forms
