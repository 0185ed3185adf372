/*
 * Canvas sends each primitive through resolve for system colours, then an optional recorder, then
 * the raster. Each change the raster reports counts countdown_ down, and at zero attention either
 * schedules a deferred showing through FlushSchedule or, during a paced pass, repaints at once and
 * waits for the next frame. run_pass wraps the procedure with PacedPass, and paintEvent copies the
 * exposed part of the raster's image to the screen.
 */
#include "forms/canvas.h"

#include <QPaintEvent>
#include <QPainter>

#include "forms/run_mode.h"
#include "forms/text_layout.h"
#include "forms/units.h"
#include "forms/vector_state.h"

namespace forms {
namespace {

// Read only when a canvas is constructed, so changing it does not affect existing canvases.
bool g_record_new = false;

}  // namespace

Canvas::Canvas(QWidget* form) : QWidget(form), raster_(*this), schedule_([this] { show_drawn(false); }) {
    // paintEvent covers every exposed pixel from the image, so no background is painted first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    raise_events(this);
    recorder_.set_on(g_record_new);
}

void Canvas::record_new_canvases(bool on) { g_record_new = on; }

void Canvas::resizeEvent(QResizeEvent*) { raster_.covered_resized(); }

void Canvas::set_back_colour(common::Colour c) {
    // This counts only when the raster reports a change.
    if (raster_.set_back_colour(c)) counted();
}

void Canvas::set_background_picture(QImage picture) {
    if (raster_.set_background_picture(std::move(picture))) counted();
}

void Canvas::do_clear() {
    raster_.clear();
    // A clear moves printing back to the top line and drops the recording, then counts as one
    // primitive.
    text_y_ = 0;
    recorder_.forget();
    counted();
}

void Canvas::point_resolved(float x, float y, common::Colour rgb) {
    if (recorder_.on()) recorder_.add(Primitive::Kind::Point, x, y, 0, 0, rgb);
    if (raster_.point(x, y, rgb)) counted();
}

void Canvas::do_line(float x1, float y1, float x2, float y2, common::Colour c) {
    // Once a pass has ended, lines and circles are neither recorded nor counted.
    if (pass_.leaves_out_drawing()) [[unlikely]] return;
    const common::Colour rgb = resolve(c);
    if (recorder_.on()) recorder_.add(Primitive::Kind::Line, x1, y1, x2, y2, rgb);
    if (raster_.line(x1, y1, x2, y2, rgb)) counted();
}

void Canvas::do_circle(float x, float y, float r, common::Colour c) {
    if (pass_.leaves_out_drawing()) [[unlikely]] return;
    const common::Colour rgb = resolve(c);
    if (recorder_.on()) recorder_.add(Primitive::Kind::Circle, x, y, r, 0, rgb);
    if (raster_.circle(x, y, r, rgb)) counted();
}

void Canvas::print(const QString& text) {
    const common::Colour rgb = resolve(fore_);
    if (recorder_.on()) recorder_.add_text(0, static_cast<float>(text_y_), rgb, text);
    const TextMetrics metrics(text_font());
    raster_.text(text, metrics, text_y_, rgb);
    // text_y_ is in twips, so with 15 twips a pixel a 20-pixel line advances it by 300.
    text_y_ += metrics.line_height() / pixels_per_twip();
    counted();
}

double Canvas::text_width(const QString& text) const { return TextMetrics(text_font()).width(text) / pixels_per_twip(); }

double Canvas::text_height() const { return TextMetrics(text_font()).line_height() / pixels_per_twip(); }

// Texts use the window's font, and the canvas's own font only when it has no parent.
QFont Canvas::text_font() const { return parentWidget() ? parentWidget()->font() : font(); }

// The first primitive after a showing asks for the next one; in a paced pass
// every `pace` primitives make a step: what was drawn goes to the screen now,
// then the event loop runs until the next frame is due.
void Canvas::attention() {
    if (pass_.pacing()) {
        show_drawn(true);
        pass_.wait_for_next_step(schedule_.frame_ms());
        // Pacing is checked again because the wait may have ended the pass; then no count can
        // reach zero.
        countdown_ = pass_.pacing() ? pass_.pace() : LONG_MAX;
        return;
    }
    // This blocks further requests until the scheduled showing sets the count back to 0, so there
    // is one request for each showing.
    countdown_ = LONG_MAX;
    schedule_.request();
}

void Canvas::show_drawn(bool at_once) {
    const QRect area = raster_.take_drawn_area();
    if (!area.isEmpty()) {
        if (at_once) repaint(area);
        else update(area);
    }
    schedule_.shown();
    if (!pass_.pacing()) countdown_ = 0;
}

bool Canvas::run_pass(const std::function<void()>& procedure) {
    if (!pass_.begin(!driven() && isVisible())) return false;
    // Loaded before the procedure, so the first step comes after `pace` primitives.
    if (pass_.pacing()) countdown_ = pass_.pace();
    procedure();
    pass_.finish();
    // A primitive drawn after the pass then asks for a showing at once.
    countdown_ = 0;
    if (raster_.has_drawn()) schedule_.request();
    // This runs after finish, so in_pass is already false inside the callback.
    if (on_pass_end) on_pass_end();
    return true;
}

bool Canvas::show_progress() {
    if (!pass_.running()) return true;
    if (!pass_.ended() && !driven() && isVisible()) {
        if (schedule_.frame_passed()) show_drawn(true);
        pass_.take_window_events();
    }
    return !pass_.ended();
}

void Canvas::paintEvent(QPaintEvent* e) {
    const QImage& image = raster_.image();
    QPainter painter(this);
    const QRect area = e->rect();
    // The image is in widget coordinates, so only the exposed rectangle is copied, to the same
    // place.
    painter.drawImage(area.topLeft(), image, area);
    clear_wide_vector_state();
}

}  // namespace forms
