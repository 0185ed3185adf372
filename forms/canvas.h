#pragma once
#include <QElapsedTimer>
#include <QImage>
#include <QWidget>
#include <functional>
#include <vector>

#include "common/surface.h"

namespace forms {

// One primitive as the surface received it: coordinates in twips, the colour
// resolved to &H00BBGGRR.
struct Primitive {
    enum class Kind { Point, Line, Circle, Text };
    Kind kind;
    float a = 0, b = 0, c = 0, d = 0;  // point a,b; line a,b-c,d; circle a,b radius c; text at a,b
    common::Colour colour = 0;
    QString text;
};

// A window's drawing surface. It keeps what was drawn in an image, so a
// covered window loses nothing; it lies beneath every control and passes the
// presses on its free area to the window. Drawing shows at once: during a
// long handler the image reaches the screen at frame rate.
class Canvas : public QWidget, public common::Surface {
    Q_OBJECT
public:
    explicit Canvas(QWidget* form);

    // A point drawn through the Canvas itself binds to the inline plotting
    // below; GCC does not devirtualize the call through Surface::point.
    void point(float x, float y, common::Colour c = common::palette::foreground) { do_point(x, y, c); }

    void set_fore_colour(common::Colour c) { fore_ = c; }
    common::Colour fore_colour() const { return fore_; }
    void set_back_colour(common::Colour c);
    void set_background_picture(QImage picture);

    // Text output at the current position in the window's font and
    // foreground colour, laid out as labels are; each text ends its line.
    void print(const QString& text);
    void set_text_position(double x_twips, double y_twips);
    double text_x() const { return text_x_; }
    double text_y() const { return text_y_; }
    double text_width(const QString& text) const;
    double text_height() const;
    // A picture drawn at (x, y) twips at its own size.
    void draw_picture(double x_twips, double y_twips, const QImage& picture);

    // Recording of primitives since the last clear, for tests and the driver.
    void set_recording(bool on);
    const std::vector<Primitive>& recorded() const { return recorded_; }
    // Canvases created from now on record from the start.
    static void record_new_canvases(bool on);

    // A copy of what the surface holds now.
    QImage snapshot() const { return image_.copy(); }

    std::function<void()> on_grow;
    std::function<void(int button, int shift, double x, double y)> on_mouse_down;
    std::function<void(int button, int shift, double x, double y)> on_mouse_up;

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
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    // The window's font, in which texts are laid out as the old layout did.
    QFont text_font() const;
    common::Colour resolve(common::Colour c) const {
        return common::resolve_system_colour(c == common::palette::foreground ? fore_ : c);
    }
    // Every primitive counts down; the first after a flush posts the next
    // one, and every 4096th looks at the clock.
    void drew() {
        if (--until_check_ <= 0) [[unlikely]] check_flush();
    }
    void check_flush();
    // A point of a plain colour straight into its nearest pixel; the
    // comparisons also turn away NaN.
    void plot(float x, float y, common::Colour rgb) {
        const double px = x * scale_ + 0.5, py = y * scale_ + 0.5;
        if (!(px >= 0 && py >= 0 && px < width_px_ && py < height_px_)) return;
        const int ix = static_cast<int>(px), iy = static_cast<int>(py);
        QRgb* const pixel = reinterpret_cast<QRgb*>(pixels_ + iy * stride_) + ix;
        drew();
        *pixel = 0xFF000000u | ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF);
    }
    [[gnu::noinline]] void point_resolved(float x, float y, common::Colour rgb);
    // Points are written straight into the image's pixels; the image is never
    // shared, so its pixel address only changes when it is replaced.
    void bind_pixels();

    QImage image_;
    uchar* pixels_ = nullptr;
    qsizetype stride_ = 0;
    double width_px_ = 0, height_px_ = 0, scale_ = 1;
    common::Colour fore_ = common::palette::button_text;
    common::Colour back_ = common::palette::button_face;
    QImage background_;
    double text_x_ = 0, text_y_ = 0;
    bool recording_ = false;
    std::vector<Primitive> recorded_;
    int until_check_ = 0;
    bool flush_posted_ = false;
    int flush_after_ms_ = 33;
    QElapsedTimer since_flush_;
};

}  // namespace forms
