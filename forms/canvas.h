#pragma once
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <climits>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "common/surface.h"
#include "forms/circle_stamp.h"
#include "forms/events.h"
#include "forms/input_hold.h"
#include "forms/large_pages.h"

namespace forms {

// One primitive as the surface received it: coordinates in twips, the colour
// resolved to &H00BBGGRR. A text's characters are kept apart (recorded_text).
struct Primitive {
    enum class Kind : std::uint8_t { Point, Line, Circle, Text };
    Kind kind : 8;
    common::Colour colour : 24;
    float a = 0, b = 0, c = 0, d = 0;  // point a,b; line a,b-c,d; circle a,b radius c; text at a,b
};
using Recording = std::vector<Primitive, LargePageAllocator<Primitive>>;

// A window's drawing surface. It keeps what was drawn in one image the size
// of the window (it grows with the window and never shrinks), so a covered
// window loses nothing; it lies beneath every control and passes the presses
// on its free area to the window (its mouse events).
//
// Showing what was drawn. Points, vertical and horizontal lines and small
// circles (see circle_stamp.h) are written straight into the image; other
// lines, larger circles and texts share one painter between two flushes.
// Only the area drawn since the last flush is sent to the screen, once the
// running handler has returned to the event loop, and at most once a display
// frame: the screen always shows whole handler runs, never a tick half drawn.
//
// Paced drawing. A window whose drawing is the lesson (traces being traced,
// a fan of beams growing) sets a pace and runs the drawing as a pass:
//
//     canvas().set_pace(150);   // primitives shown per display frame
//     canvas().run_pass([this] { draw_the_traces(); });
//
// During a paced pass the drawing reaches the screen every `pace`
// primitives, one step a frame, so it is seen being drawn at that pace on any
// machine fast enough. Between steps the event loop runs: the user's presses,
// keys and scroll bars act at once, other windows and timers go on (a timer
// is never re-entered), and closing the window ends the pass: the lines and
// circles the rest of the pass draws are left out, nothing more is shown or
// waited for, and the window closes once the pass has returned. A pass is never entered
// twice: run_pass returns false at once while one is running. With no pace
// set, or in driven mode (tests, the scripted driver), a pass runs whole.
class Canvas : public QWidget, public common::Surface, public Events {
    Q_OBJECT
public:
    explicit Canvas(QWidget* form);
    ~Canvas() override;

    // A point drawn through the Canvas itself binds to the inline plotting
    // below; GCC does not devirtualize the call through Surface::point.
    void point(float x, float y, common::Colour c = common::palette::foreground) { do_point(x, y, c); }

    void set_fore_colour(common::Colour c) { fore_ = c; }

    // Whether a line covers the pixel of its end point; it does unless a
    // window says otherwise. The old platform's lines stopped one pixel short
    // of it (and a line from a point to itself drew nothing), so a window
    // that draws a column in two lines meeting one twip apart leaves no pixel
    // of the first behind the second only under that rule.
    void set_line_end_drawn(bool drawn) {
        line_end_drawn_ = drawn;
        pen_ = kNoPen;
    }
    void set_back_colour(common::Colour c);
    void set_background_picture(QImage picture);

    // Text output at the left edge, on the line below the last text (the top
    // line after a clear), in the window's font and foreground colour, laid
    // out as labels are.
    void print(const QString& text);
    double text_y() const { return text_y_; }
    double text_width(const QString& text) const;
    double text_height() const;

    // Paced drawing (above): primitives shown per frame, 0 for none.
    void set_pace(int primitives_per_frame) { pace_ = primitives_per_frame; }
    bool run_pass(const std::function<void()>& procedure);
    bool in_pass() const { return in_pass_; }
    // Ends the running pass (its window was closed): nothing more is shown or
    // waited for, and the lines and circles it still draws are left out.
    void end_pass();
    // For a pass that takes no input while it runs: the user's presses and
    // keys wait until it has returned (see InputHold). Called as it draws,
    // and every few milliseconds while it waits, this takes the window
    // system's other events (exposure, a close), and shows what it drew once
    // a display frame has passed since the drawing was last shown.
    // Returns false once the window has been closed during the pass: the
    // pass should end. Driven, or outside a pass, it shows and takes nothing.
    bool show_progress();
    // Runs when a pass has returned.
    std::function<void()> on_pass_end;

    // Recording of primitives since the last clear or mark, for tests and
    // the driver; it costs nothing when off.
    void set_recording(bool on);
    const Recording& recorded() const { return recorded_; }
    // The characters of the recorded primitive at `index`, a text.
    QString recorded_text(std::size_t index) const;
    // Forgets what was recorded so far.
    void mark();
    // Canvases created from now on record from the start.
    static void record_new_canvases(bool on);

    // A copy of what the surface holds now.
    QImage snapshot();

protected:
    void do_clear() final;
    // Inline and final, so that a window's own plotting loop writes its
    // pixels without a call per point.
    void do_point(float x, float y, common::Colour c) final {
        if (recording_ || c >= 0x80000000u) [[unlikely]] {
            point_resolved(x, y, resolve(c));
            return;
        }
        plot(x, y, c);
    }
    void do_line(float x1, float y1, float x2, float y2, common::Colour c) final;
    void do_circle(float x, float y, float r, common::Colour c) final;

    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    // The window's font, in which texts are laid out as the old layout did.
    QFont text_font() const;
    common::Colour resolve(common::Colour c) const {
        return common::resolve_system_colour(c == common::palette::foreground ? fore_ : c);
    }
    static QRgb argb(common::Colour rgb) {
        return 0xFF000000u | ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF);
    }
    // A point of a plain colour straight into its nearest pixel; the
    // comparisons also turn away NaN.
    void plot(float x, float y, common::Colour rgb) {
        const double px = x * scale_ + 0.5, py = y * scale_ + 0.5;
        if (!(px >= 0 && py >= 0 && px < width_px_ && py < height_px_)) [[unlikely]] {
            plot_outside(x, y, rgb);
            return;
        }
        const int ix = static_cast<int>(px), iy = static_cast<int>(py);
        *(reinterpret_cast<QRgb*>(pixels_ + iy * stride_) + ix) = argb(rgb);
        touch(ix, iy, ix, iy);
        counted();
    }
    [[gnu::noinline]] void plot_outside(float x, float y, common::Colour rgb);
    [[gnu::noinline]] void point_resolved(float x, float y, common::Colour rgb);
    void record(Primitive::Kind kind, float a, float b, float c, float d, common::Colour rgb);

    // The area drawn since the last flush, in pixels.
    void touch(long x0, long y0, long x1, long y1) {
        dirty_x0_ = std::min(dirty_x0_, x0);
        dirty_y0_ = std::min(dirty_y0_, y0);
        dirty_x1_ = std::max(dirty_x1_, x1);
        dirty_y1_ = std::max(dirty_y1_, y1);
    }
    // Every primitive counts down; at zero the surface sees to the flush or
    // to the next step of a paced pass.
    void counted() {
        if (--countdown_ <= 0) [[unlikely]] attention();
    }
    void attention();
    void schedule_flush();
    void flush();
    void show_drawn(bool at_once);
    void pace_step();

    // The image, made or grown to the widget's size when first needed.
    void ensure_image();
    void bind_pixels();
    QPainter& painter();
    QPainter& painter(common::Colour rgb);
    void end_painting();
    // A small circle's stamp at the pixel (x, y), clipped to the image.
    void stamp(int x, int y, const std::vector<QPoint>& pixels, QRgb colour);
    void vertical_run(int x, int y0, int y1, QRgb colour);
    void horizontal_run(int y, int x0, int x1, QRgb colour);

    QImage image_;
    uchar* pixels_ = nullptr;
    qsizetype stride_ = 0;
    double width_px_ = 0, height_px_ = 0, scale_ = 1;
    bool image_stale_ = true;
    QPainter painter_;
    static constexpr common::Colour kNoPen = 0xFFFFFFFFu;
    common::Colour pen_ = kNoPen;
    bool line_end_drawn_ = true;
    common::Colour fore_ = common::palette::button_text;
    common::Colour back_ = common::palette::button_face;
    QImage background_;
    CircleStamps stamps_;
    double text_y_ = 0;

    // Wider than a pixel's type, so that writing pixels never reloads them.
    long dirty_x0_ = LONG_MAX, dirty_y0_ = LONG_MAX, dirty_x1_ = LONG_MIN, dirty_y1_ = LONG_MIN;
    long countdown_ = 0;  // wider than a pixel too
    bool flush_pending_ = false;
    int frame_ms_ = 16;
    QElapsedTimer since_shown_;
    QTimer next_frame_;

    int pace_ = 0;
    bool in_pass_ = false, pacing_ = false, pass_ended_ = false;
    InputHold input_held_in_pass_;

    bool recording_ = false;
    Recording recorded_;
    std::vector<std::pair<std::size_t, QString>> texts_;
};

}  // namespace forms
