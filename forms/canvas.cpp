#include "forms/canvas.h"

#include <QGuiApplication>
#include <QPaintEvent>
#include <QScreen>
#include <cmath>

#include "forms/large_pages.h"
#include "forms/run_mode.h"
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

// An image the size of a window, in large pages where the system gives them.
QImage new_image(QSize size) {
    const qsizetype line = qsizetype{size.width()} * 4;
    void* memory = allocate_in_large_pages(static_cast<std::size_t>(line) * static_cast<std::size_t>(size.height()));
    if (!memory) return QImage(size, QImage::Format_RGB32);
    return QImage(static_cast<uchar*>(memory), size.width(), size.height(), line, QImage::Format_RGB32, free_large_pages,
                  memory);
}

int display_frame_ms() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double rate = screen && screen->refreshRate() > 1 ? screen->refreshRate() : 60.0;
    return std::max(1, static_cast<int>(1000.0 / rate));
}

}  // namespace

Canvas::Canvas(QWidget* form) : QWidget(form), frame_ms_(display_frame_ms()), recording_(g_record_new) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    raise_events(this);
    scale_ = pixels_per_twip();
    next_frame_.setSingleShot(true);
    next_frame_.setTimerType(Qt::PreciseTimer);
    connect(&next_frame_, &QTimer::timeout, this, &Canvas::flush);
}

Canvas::~Canvas() {
    end_painting();
    if (flush_pending_) work_done();
}

void Canvas::record_new_canvases(bool on) { g_record_new = on; }

void Canvas::set_recording(bool on) {
    recording_ = on;
    if (!on) mark();
}

void Canvas::mark() {
    recorded_.clear();
    texts_.clear();
}

QString Canvas::recorded_text(std::size_t index) const {
    const auto at = std::lower_bound(texts_.begin(), texts_.end(), index,
                                     [](const auto& text, std::size_t i) { return text.first < i; });
    return at != texts_.end() && at->first == index ? at->second : QString();
}

void Canvas::record(Primitive::Kind kind, float a, float b, float c, float d, common::Colour rgb) {
    recorded_.push_back({kind, rgb, a, b, c, d});
}

QImage Canvas::snapshot() {
    ensure_image();
    return image_.copy();
}

// The image holds the whole widget: it is made or grown here, the first time
// something is drawn or shown after the widget grew, so a window that opens
// and grows to the screen at once makes one image, at its final size.
void Canvas::ensure_image() {
    if (!image_stale_) return;
    image_stale_ = false;
    const QSize want = size().expandedTo(image_.size()).expandedTo(QSize(1, 1));
    if (want != image_.size()) {
        end_painting();
        QImage grown = new_image(want);
        grown.fill(to_qcolor(back_));
        if (!background_.isNull() || !image_.isNull()) {
            QPainter p(&grown);
            if (!background_.isNull()) p.drawImage(0, 0, background_);
            if (!image_.isNull()) p.drawImage(0, 0, image_);
        }
        image_ = std::move(grown);
        clear_wide_vector_state();
    }
    bind_pixels();
}

void Canvas::bind_pixels() {
    pixels_ = image_.bits();
    stride_ = image_.bytesPerLine();
    width_px_ = image_.width();
    height_px_ = image_.height();
}

void Canvas::resizeEvent(QResizeEvent*) {
    if (width() <= image_.width() && height() <= image_.height()) return;
    image_stale_ = true;
    width_px_ = height_px_ = 0;  // points go by the slow road, which makes the image
}

void Canvas::set_back_colour(common::Colour c) {
    back_ = c;
    if (image_.isNull()) return;
    end_painting();
    image_.fill(to_qcolor(back_));
    touch(0, 0, image_.width() - 1, image_.height() - 1);
    counted();
}

void Canvas::set_background_picture(QImage picture) {
    background_ = std::move(picture);
    if (image_.isNull()) return;
    end_painting();
    QPainter(&image_).drawImage(0, 0, background_);
    touch(0, 0, background_.width() - 1, background_.height() - 1);
    counted();
}

QPainter& Canvas::painter() {
    if (!painter_.isActive()) {
        painter_.begin(&image_);
        pen_ = kNoPen;
    }
    return painter_;
}

QPainter& Canvas::painter(common::Colour rgb) {
    painter();
    if (rgb != pen_) {
        QPen pen(to_qcolor(rgb), 0);
        pen.setCapStyle(line_end_drawn_ ? Qt::SquareCap : Qt::FlatCap);  // a flat cap leaves the end pixel out
        painter_.setPen(pen);
        pen_ = rgb;
    }
    return painter_;
}

void Canvas::end_painting() {
    if (painter_.isActive()) painter_.end();
}

// Qt's fill and painting routines can leave the wide vector registers in a
// state that slows every later scalar instruction: cleared after each use.
void Canvas::do_clear() {
    ensure_image();
    end_painting();
    image_.fill(to_qcolor(back_));
    if (!background_.isNull()) QPainter(&image_).drawImage(0, 0, background_);
    clear_wide_vector_state();
    text_y_ = 0;
    mark();
    touch(0, 0, image_.width() - 1, image_.height() - 1);
    counted();
}

void Canvas::plot_outside(float x, float y, common::Colour rgb) {
    if (!image_stale_) return;
    ensure_image();
    plot(x, y, rgb);
}

void Canvas::point_resolved(float x, float y, common::Colour rgb) {
    if (recording_) record(Primitive::Kind::Point, x, y, 0, 0, rgb);
    plot(x, y, rgb);
}

void Canvas::vertical_run(int x, int y0, int y1, QRgb colour) {
    if (x < 0 || x >= image_.width()) return;
    y0 = std::max(y0, 0);
    y1 = std::min(y1, image_.height() - 1);
    for (int y = y0; y <= y1; ++y) *(reinterpret_cast<QRgb*>(pixels_ + y * stride_) + x) = colour;
}

void Canvas::horizontal_run(int y, int x0, int x1, QRgb colour) {
    if (y < 0 || y >= image_.height()) return;
    x0 = std::max(x0, 0);
    x1 = std::min(x1, image_.width() - 1);
    QRgb* row = reinterpret_cast<QRgb*>(pixels_ + y * stride_);
    for (int x = x0; x <= x1; ++x) row[x] = colour;
}

void Canvas::do_line(float x1, float y1, float x2, float y2, common::Colour c) {
    if (in_pass_ && pass_ended_) [[unlikely]] return;
    const common::Colour rgb = resolve(c);
    if (recording_) record(Primitive::Kind::Line, x1, y1, x2, y2, rgb);
    ensure_image();
    double ax = x1 * scale_, ay = y1 * scale_, bx = x2 * scale_, by = y2 * scale_;
    if (!(std::isfinite(ax) && std::isfinite(ay) && std::isfinite(bx) && std::isfinite(by))) return;
    const double edge = std::max(image_.width(), image_.height()) + 2.0;
    if (!clip_segment(ax, ay, bx, by, -2.0, edge)) return;
    const int ix1 = static_cast<int>(std::floor(ax + 0.5)), iy1 = static_cast<int>(std::floor(ay + 0.5));
    const int ix2 = static_cast<int>(std::floor(bx + 0.5)), iy2 = static_cast<int>(std::floor(by + 0.5));
    const int left = std::min(ix1, ix2), right = std::max(ix1, ix2);
    const int top = std::min(iy1, iy2), bottom = std::max(iy1, iy2);
    // Without its end pixel, a vertical or horizontal run stops one short.
    const int short_x = line_end_drawn_ ? 0 : (ix2 > ix1) - (ix2 < ix1);
    const int short_y = line_end_drawn_ ? 0 : (iy2 > iy1) - (iy2 < iy1);
    if (ix1 == ix2) {
        // A line from a pixel to itself has nothing left without its end pixel.
        if (iy1 != iy2 || line_end_drawn_)
            vertical_run(ix1, std::min(iy1, iy2 - short_y), std::max(iy1, iy2 - short_y), argb(rgb));
    } else if (iy1 == iy2) {
        horizontal_run(iy1, std::min(ix1, ix2 - short_x), std::max(ix1, ix2 - short_x), argb(rgb));
    } else {
        painter(rgb).drawLine(QPointF(ix1, iy1), QPointF(ix2, iy2));
        clear_wide_vector_state();
    }
    touch(left, top, right, bottom);
    counted();
}

void Canvas::do_circle(float x, float y, float r, common::Colour c) {
    if (in_pass_ && pass_ended_) [[unlikely]] return;
    const common::Colour rgb = resolve(c);
    if (recording_) record(Primitive::Kind::Circle, x, y, r, 0, rgb);
    const double cx = x * scale_, cy = y * scale_, pr = std::fabs(r * scale_);
    if (!(finite_and_near(cx) && finite_and_near(cy) && finite_and_near(pr))) return;
    ensure_image();
    const QPointF centre(std::floor(cx + 0.5), std::floor(cy + 0.5));
    const int ix = static_cast<int>(centre.x()), iy = static_cast<int>(centre.y());
    if (pr <= kLargestStampedRadius) {
        stamp(ix, iy, stamps_.of(pr), argb(rgb));
    } else {
        painter(rgb).drawEllipse(centre, pr, pr);
        clear_wide_vector_state();
    }
    const int reach = static_cast<int>(std::ceil(pr)) + 1;
    touch(ix - reach, iy - reach, ix + reach, iy + reach);
    counted();
}

void Canvas::stamp(int x, int y, const std::vector<QPoint>& pixels, QRgb colour) {
    const int w = image_.width(), h = image_.height();
    for (const QPoint& d : pixels) {
        const int px = x + d.x(), py = y + d.y();
        if (px >= 0 && py >= 0 && px < w && py < h) *(reinterpret_cast<QRgb*>(pixels_ + py * stride_) + px) = colour;
    }
}

void Canvas::print(const QString& text) {
    const common::Colour rgb = resolve(fore_);
    if (recording_) {
        texts_.emplace_back(recorded_.size(), text);
        record(Primitive::Kind::Text, 0, static_cast<float>(text_y_), 0, 0, rgb);
    }
    ensure_image();
    QPainter& p = painter(rgb);
    const TextMetrics metrics(text_font());
    const QPoint at(0, twips_to_px(text_y_));
    draw_text_line(p, metrics, at.x(), at.y(), text);
    clear_wide_vector_state();
    touch(at.x() - 1, at.y(), at.x() + static_cast<long>(std::ceil(metrics.width(text))) + 1,
          at.y() + static_cast<long>(std::ceil(metrics.line_height())));
    text_y_ += metrics.line_height() / pixels_per_twip();
    counted();
}

double Canvas::text_width(const QString& text) const { return TextMetrics(text_font()).width(text) / pixels_per_twip(); }

double Canvas::text_height() const { return TextMetrics(text_font()).line_height() / pixels_per_twip(); }

QFont Canvas::text_font() const { return parentWidget() ? parentWidget()->font() : font(); }

// The first primitive after a flush asks for the next one; in a paced pass
// every `pace_` primitives make a step.
void Canvas::attention() {
    if (pacing_) {
        pace_step();
        countdown_ = pacing_ ? pace_ : LONG_MAX;
        return;
    }
    countdown_ = LONG_MAX;
    schedule_flush();
}

void Canvas::schedule_flush() {
    if (flush_pending_) return;
    flush_pending_ = true;
    work_scheduled();
    QMetaObject::invokeMethod(this, &Canvas::flush, Qt::QueuedConnection);
}

// Runs from the event loop, between handlers. Live, a flush within a frame of
// the last one waits for the next frame (what is drawn meanwhile joins it).
void Canvas::flush() {
    if (!flush_pending_) return;
    const qint64 since = since_shown_.isValid() ? since_shown_.elapsed() : frame_ms_;
    if (!driven() && since < frame_ms_) {
        if (!next_frame_.isActive()) next_frame_.start(static_cast<int>(frame_ms_ - since));
        return;
    }
    flush_pending_ = false;
    work_done();
    show_drawn(false);
}

// What was drawn since the last showing goes to the screen: at once, or
// when the event loop next paints.
void Canvas::show_drawn(bool at_once) {
    end_painting();
    if (dirty_x0_ <= dirty_x1_) {
        const QRect area(QPoint(static_cast<int>(dirty_x0_), static_cast<int>(dirty_y0_)),
                         QPoint(static_cast<int>(dirty_x1_), static_cast<int>(dirty_y1_)));
        if (at_once) repaint(area);
        else update(area);
    }
    dirty_x0_ = dirty_y0_ = LONG_MAX;
    dirty_x1_ = dirty_y1_ = LONG_MIN;
    since_shown_.start();
    if (!pacing_) countdown_ = 0;
}

bool Canvas::run_pass(const std::function<void()>& procedure) {
    if (in_pass_) return false;
    in_pass_ = true;
    pass_ended_ = false;
    pacing_ = pace_ > 0 && !driven() && isVisible();
    if (pacing_) countdown_ = pace_;
    procedure();
    input_held_in_pass_.release();
    pacing_ = false;
    in_pass_ = false;
    countdown_ = 0;
    if (dirty_x0_ <= dirty_x1_) schedule_flush();
    if (on_pass_end) on_pass_end();
    return true;
}

bool Canvas::show_progress() {
    if (!in_pass_) return true;
    if (!pass_ended_ && !driven() && isVisible()) {
        if (!since_shown_.isValid() || since_shown_.elapsed() >= frame_ms_) show_drawn(true);
        input_held_in_pass_.hold();
        QCoreApplication::processEvents();
    }
    return !pass_ended_;
}

void Canvas::end_pass() {
    pass_ended_ = true;
    pacing_ = false;
}

// One step of a paced pass: what was drawn goes to the screen now, then the
// event loop runs until the next frame is due.
void Canvas::pace_step() {
    show_drawn(true);
    pacing_ = false;
    bool frame_due = false;
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    connect(&wake, &QTimer::timeout, [&frame_due] { frame_due = true; });
    wake.start(frame_ms_);
    while (!frame_due && !pass_ended_) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    pacing_ = !pass_ended_;
}

void Canvas::paintEvent(QPaintEvent* e) {
    ensure_image();
    QPainter painter(this);
    const QRect area = e->rect();
    painter.drawImage(area.topLeft(), image_, area);
    clear_wide_vector_state();
}

}  // namespace forms
