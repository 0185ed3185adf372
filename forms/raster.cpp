/*
 * Draws into one image covering the widget. Points, runs and stamps are written through a cached
 * pixel pointer, stride and size; other shapes go through one reused QPainter. Each call widens a
 * drawn box. ensure makes or grows the image when stale and rebinds the cached fields.
 * covered_resized zeroes the cached size, so the next point falls through to point_outside, which
 * calls ensure.
 */
#include "forms/raster.h"

#include <cmath>

#include "forms/large_pages.h"
#include "forms/segment_clip.h"
#include "forms/text_layout.h"
#include "forms/units.h"
#include "forms/vector_state.h"

namespace forms {
namespace {

// Pixels beyond which a coordinate is far off any screen.
constexpr double kFarOff = 1.0e6;

// NaN and infinities fail both comparisons.
bool finite_and_near(double v) { return v > -kFarOff && v < kFarOff; }

// An image the size of a window, in large pages where the system gives them.
QImage new_image(QSize size) {
    // Four bytes per RGB32 pixel, widened before multiplying. Qt calls free_large_pages with the
    // memory when the image data is released.
    const qsizetype line = qsizetype{size.width()} * 4;
    void* memory = allocate_in_large_pages(static_cast<std::size_t>(line) * static_cast<std::size_t>(size.height()));
    if (!memory) return QImage(size, QImage::Format_RGB32);
    return QImage(static_cast<uchar*>(memory), size.width(), size.height(), line, QImage::Format_RGB32, free_large_pages,
                  memory);
}

}  // namespace

Raster::Raster(const QWidget& covered) : covered_(covered), scale_(pixels_per_twip()) {}

Raster::~Raster() { end_painting(); }

void Raster::covered_resized() {
    // The image never shrinks, so a widget within its size needs nothing.
    if (covered_.width() <= image_.width() && covered_.height() <= image_.height()) return;
    stale_ = true;
    width_px_ = height_px_ = 0;  // points go by the slow road, which makes the image
}

const QImage& Raster::image() {
    ensure();
    return image_;
}

void Raster::ensure() {
    if (!stale_) return;
    stale_ = false;
    // Never smaller than the old image, nor than 1x1. For example, a 1024x500 widget over an
    // 800x600 image gives 1024x600.
    const QSize want = covered_.size().expandedTo(image_.size()).expandedTo(QSize(1, 1));
    if (want != image_.size()) {
        // The painter may be active on the image about to be replaced.
        end_painting();
        QImage grown = new_image(want);
        // Back colour, then background, then the old drawing on top. The grown part shows back
        // colour and background.
        grown.fill(to_qcolor(back_));
        if (!background_.isNull() || !image_.isNull()) {
            QPainter p(&grown);
            if (!background_.isNull()) p.drawImage(0, 0, background_);
            if (!image_.isNull()) p.drawImage(0, 0, image_);
        }
        image_ = std::move(grown);
        clear_wide_vector_state();
    }
    // Also runs when the size is unchanged, to restore the width and height that covered_resized
    // zeroed.
    bind_pixels();
}

void Raster::bind_pixels() {
    pixels_ = image_.bits();
    stride_ = image_.bytesPerLine();
    width_px_ = image_.width();
    height_px_ = image_.height();
}

bool Raster::set_back_colour(common::Colour rgb) {
    back_ = rgb;
    // With no image yet, ensure fills with back_ when it makes one.
    if (image_.isNull()) return false;
    end_painting();
    image_.fill(to_qcolor(back_));
    touch_all();
    return true;
}

bool Raster::set_background_picture(QImage picture) {
    background_ = std::move(picture);
    if (image_.isNull()) return false;
    end_painting();
    QPainter(&image_).drawImage(0, 0, background_);
    touch(0, 0, background_.width() - 1, background_.height() - 1);
    return true;
}

// Qt's fill and painting routines can leave the wide vector registers in a
// state that slows every later scalar instruction: cleared after each use.
void Raster::clear() {
    ensure();
    end_painting();
    image_.fill(to_qcolor(back_));
    if (!background_.isNull()) QPainter(&image_).drawImage(0, 0, background_);
    clear_wide_vector_state();
    touch_all();
}

QPainter& Raster::painter(common::Colour rgb) {
    if (!painter_.isActive()) {
        painter_.begin(&image_);
        // A freshly begun painter has its default pen, so the cached colour is reset to force
        // setPen.
        pen_ = kNoPen;
    }
    if (rgb != pen_) {
        QPen pen(to_qcolor(rgb), 0);
        pen.setCapStyle(line_end_drawn_ ? Qt::SquareCap : Qt::FlatCap);  // a flat cap leaves the end pixel out
        painter_.setPen(pen);
        pen_ = rgb;
    }
    return painter_;
}

void Raster::end_painting() {
    if (painter_.isActive()) painter_.end();
}

QRect Raster::take_drawn_area() {
    end_painting();
    // Both corners are inclusive. The box may reach past the image, since circles and texts touch
    // beyond their pixels.
    const QRect area = has_drawn() ? QRect(QPoint(static_cast<int>(drawn_x0_), static_cast<int>(drawn_y0_)),
                                           QPoint(static_cast<int>(drawn_x1_), static_cast<int>(drawn_y1_)))
                                   : QRect();
    // An inverted box keeps has_drawn false until the next touch.
    drawn_x0_ = drawn_y0_ = LONG_MAX;
    drawn_x1_ = drawn_y1_ = LONG_MIN;
    return area;
}

bool Raster::point_outside(float x, float y, common::Colour rgb) {
    // Not stale means the image already covers the widget, so the point simply lies outside. Stale
    // means the bounds were zeroed and the image must be made first.
    if (!stale_) return false;
    ensure();
    return point(x, y, rgb);
}

void Raster::vertical_run(int x, int y0, int y1, QRgb colour) {
    if (x < 0 || x >= image_.width()) return;
    y0 = std::max(y0, 0);
    y1 = std::min(y1, image_.height() - 1);
    for (int y = y0; y <= y1; ++y) *(reinterpret_cast<QRgb*>(pixels_ + y * stride_) + x) = colour;
}

void Raster::horizontal_run(int y, int x0, int x1, QRgb colour) {
    if (y < 0 || y >= image_.height()) return;
    x0 = std::max(x0, 0);
    x1 = std::min(x1, image_.width() - 1);
    QRgb* row = reinterpret_cast<QRgb*>(pixels_ + y * stride_);
    for (int x = x0; x <= x1; ++x) row[x] = colour;
}

bool Raster::line(float x1, float y1, float x2, float y2, common::Colour rgb) {
    ensure();
    double ax = x1 * scale_, ay = y1 * scale_, bx = x2 * scale_, by = y2 * scale_;
    if (!(std::isfinite(ax) && std::isfinite(ay) && std::isfinite(bx) && std::isfinite(by))) return false;
    // The clip square lies two pixels beyond the larger image side. Only near coordinates get
    // rounded or reach the painter, yet lines that leave the image keep their visible part.
    const double edge = std::max(image_.width(), image_.height()) + 2.0;
    if (!clip_segment(ax, ay, bx, by, -2.0, edge)) return false;
    // Halves round up: 2.5 gives 3, -2.5 gives -2.
    const int ix1 = static_cast<int>(std::floor(ax + 0.5)), iy1 = static_cast<int>(std::floor(ay + 0.5));
    const int ix2 = static_cast<int>(std::floor(bx + 0.5)), iy2 = static_cast<int>(std::floor(by + 0.5));
    const int left = std::min(ix1, ix2), right = std::max(ix1, ix2);
    const int top = std::min(iy1, iy2), bottom = std::max(iy1, iy2);
    // Without its end pixel, a vertical or horizontal run stops one short.
    const int short_x = line_end_drawn_ ? 0 : (ix2 > ix1) - (ix2 < ix1);
    // From x 10 to 5, short_x is -1, so the run ends at 6 and leaves pixel 5 out.
    const int short_y = line_end_drawn_ ? 0 : (iy2 > iy1) - (iy2 < iy1);
    if (ix1 == ix2) {
        // A line from a pixel to itself has nothing left without its end pixel.
        if (iy1 != iy2 || line_end_drawn_)
            vertical_run(ix1, std::min(iy1, iy2 - short_y), std::max(iy1, iy2 - short_y), argb(rgb));
    } else if (iy1 == iy2) {
        horizontal_run(iy1, std::min(ix1, ix2 - short_x), std::max(ix1, ix2 - short_x), argb(rgb));
    } else {
        // Slanted lines use the painter, whose cap follows line_end_drawn_.
        painter(rgb).drawLine(QPointF(ix1, iy1), QPointF(ix2, iy2));
        clear_wide_vector_state();
    }
    touch(left, top, right, bottom);
    return true;
}

bool Raster::circle(float x, float y, float r, common::Colour rgb) {
    // A negative radius draws as its absolute value.
    const double cx = x * scale_, cy = y * scale_, pr = std::fabs(r * scale_);
    // The check comes before ensure, so a rejected circle never makes the image.
    if (!(finite_and_near(cx) && finite_and_near(cy) && finite_and_near(pr))) return false;
    ensure();
    const QPointF centre(std::floor(cx + 0.5), std::floor(cy + 0.5));
    const int ix = static_cast<int>(centre.x()), iy = static_cast<int>(centre.y());
    if (pr <= kLargestStampedRadius) {
        stamp(ix, iy, stamps_.of(pr), argb(rgb));
    } else {
        painter(rgb).drawEllipse(centre, pr, pr);
        clear_wide_vector_state();
    }
    // For a radius of 2.3 px at (10, 10), reach is 4, touching 6 to 14 in each axis.
    const int reach = static_cast<int>(std::ceil(pr)) + 1;
    touch(ix - reach, iy - reach, ix + reach, iy + reach);
    return true;
}

void Raster::stamp(int x, int y, const std::vector<QPoint>& pixels, QRgb colour) {
    const int w = image_.width(), h = image_.height();
    for (const QPoint& d : pixels) {
        const int px = x + d.x(), py = y + d.y();
        if (px >= 0 && py >= 0 && px < w && py < h) *(reinterpret_cast<QRgb*>(pixels_ + py * stride_) + px) = colour;
    }
}

void Raster::text(const QString& text, const TextMetrics& metrics, double top, common::Colour rgb) {
    ensure();
    const int y = twips_to_px(top);
    draw_text_line(painter(rgb), metrics, 0, y, text);
    clear_wide_vector_state();
    // The box gets one pixel of margin on each side of the measured width.
    touch(-1, y, static_cast<long>(std::ceil(metrics.width(text))) + 1,
          y + static_cast<long>(std::ceil(metrics.line_height())));
}

}  // namespace forms
