#pragma once
#include <QImage>
#include <QWidget>
#include <climits>
#include <functional>

#include "common/surface.h"
#include "forms/events.h"
#include "forms/flush_schedule.h"
#include "forms/paced_pass.h"
#include "forms/primitive_recording.h"
#include "forms/raster.h"

namespace forms {

// A window's drawing surface. It keeps what was drawn (see raster.h), so a
// covered window loses nothing; it lies beneath every control and passes the
// presses on its free area to the window (its mouse events).
//
// Showing what was drawn (see flush_schedule.h): only the area drawn since
// the last showing is sent to the screen, once the running handler has
// returned to the event loop, and at most once a display frame: the screen
// always shows whole handler runs, never a tick half drawn.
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
// waited for, and the window closes once the pass has returned. A pass is
// never entered twice: run_pass returns false at once while one is running.
// With no pace set, or in driven mode (tests, the scripted driver), a pass
// runs whole.
class Canvas : public QWidget, public common::Surface, public Events {
    Q_OBJECT
public:
    explicit Canvas(QWidget* form);

    // A point drawn through the Canvas itself binds to the inline plotting
    // below; GCC does not devirtualize the call through Surface::point.
    void point(float x, float y, common::Colour c = common::palette::foreground) { do_point(x, y, c); }

    void set_fore_colour(common::Colour c) { fore_ = c; }

    // Whether a line covers the pixel of its end point; it does unless a
    // window says otherwise. The old platform's lines stopped one pixel short
    // of it (and a line from a point to itself drew nothing), so a window
    // that draws a column in two lines meeting one twip apart leaves no pixel
    // of the first behind the second only under that rule.
    void set_line_end_drawn(bool drawn) { raster_.set_line_end_drawn(drawn); }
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
    void set_pace(int primitives_per_frame) { pass_.set_pace(primitives_per_frame); }
    bool run_pass(const std::function<void()>& procedure);
    bool in_pass() const { return pass_.running(); }
    // Ends the running pass (its window was closed): nothing more is shown or
    // waited for, and the lines and circles it still draws are left out.
    void end_pass() { pass_.end(); }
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
    void set_recording(bool on) { recorder_.set_on(on); }
    const Recording& recorded() const { return recorder_.recorded(); }
    // The characters of the recorded primitive at `index`, a text.
    QString recorded_text(std::size_t index) const { return recorder_.text_at(index); }
    // Forgets what was recorded so far.
    void mark() { recorder_.forget(); }
    // Canvases created from now on record from the start.
    static void record_new_canvases(bool on);

    // A copy of what the surface holds now.
    QImage snapshot() { return raster_.image().copy(); }

protected:
    void do_clear() final;
    // Inline and final, so that a window's own plotting loop writes its
    // pixels without a call per point.
    void do_point(float x, float y, common::Colour c) final {
        if (recorder_.on() || c >= 0x80000000u) [[unlikely]] {
            point_resolved(x, y, resolve(c));
            return;
        }
        if (raster_.point(x, y, c)) counted();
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
    [[gnu::noinline]] void point_resolved(float x, float y, common::Colour rgb);

    // Every primitive drawn counts down; at zero the surface sees to the
    // showing or to the next step of a paced pass.
    void counted() {
        if (--countdown_ <= 0) [[unlikely]] attention();
    }
    void attention();
    // What was drawn since the last showing goes to the screen: at once, or
    // when the event loop next paints.
    void show_drawn(bool at_once);

    Raster raster_;
    common::Colour fore_ = common::palette::button_text;
    double text_y_ = 0;
    long countdown_ = 0;  // wider than a pixel, so that writing pixels never reloads it
    FlushSchedule schedule_;
    PacedPass pass_;
    PrimitiveRecorder recorder_;
};

}  // namespace forms
