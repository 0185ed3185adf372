#pragma once
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <climits>
#include <vector>

#include "common/palette.h"
#include "forms/circle_stamp.h"

namespace forms {

class TextMetrics;

// The pixels of a widget's drawing: one image as large as the widget has
// been (it grows with the widget and never shrinks), filled with a back
// colour and a background picture beneath what is drawn. It is made or
// grown the first time something is drawn or shown after the widget grew, so
// a window that opens and grows to the screen at once makes one image, at
// its final size.
//
// Points, vertical and horizontal lines and small circles (see
// circle_stamp.h) are written straight into the image; other lines, larger
// circles and texts share one painter until the drawing is next taken.
// Coordinates are in twips; colours are plain &H00BBGGRR. Each drawing call
// says whether it set any pixel, and the area drawn since the drawing was
// last taken is kept.
class Raster {
public:
    explicit Raster(const QWidget& covered);
    ~Raster();

    // The widget was resized: if it grew past the image, the image grows
    // before it is next drawn into or shown.
    void covered_resized();
    // The image, made or grown to cover the widget.
    const QImage& image();

    // Both fill the whole image at once if it exists (true), else when it is
    // made.
    bool set_back_colour(common::Colour rgb);
    bool set_background_picture(QImage picture);
    // The back colour and the background picture over everything drawn.
    void clear();

    // Whether a line covers the pixel of its end point (see Canvas).
    void set_line_end_drawn(bool drawn) {
        line_end_drawn_ = drawn;
        pen_ = kNoPen;
    }

    // A point into its nearest pixel; the comparisons also turn away NaN.
    bool point(float x, float y, common::Colour rgb) {
        const double px = x * scale_ + 0.5, py = y * scale_ + 0.5;
        if (!(px >= 0 && py >= 0 && px < width_px_ && py < height_px_)) [[unlikely]]
            return point_outside(x, y, rgb);
        const int ix = static_cast<int>(px), iy = static_cast<int>(py);
        *(reinterpret_cast<QRgb*>(pixels_ + iy * stride_) + ix) = argb(rgb);
        touch(ix, iy, ix, iy);
        return true;
    }
    bool line(float x1, float y1, float x2, float y2, common::Colour rgb);
    bool circle(float x, float y, float r, common::Colour rgb);
    // One line of text with its top left corner at (0, top), laid out by
    // `metrics`.
    void text(const QString& text, const TextMetrics& metrics, double top, common::Colour rgb);

    bool has_drawn() const { return drawn_x0_ <= drawn_x1_; }
    // Ends the painting, so that the image holds everything drawn, and
    // returns the area drawn since the last call (empty if none).
    QRect take_drawn_area();

private:
    static QRgb argb(common::Colour rgb) {
        return 0xFF000000u | ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF);
    }
    // Wider than a pixel's type, so that writing pixels never reloads them.
    void touch(long x0, long y0, long x1, long y1) {
        drawn_x0_ = std::min(drawn_x0_, x0);
        drawn_y0_ = std::min(drawn_y0_, y0);
        drawn_x1_ = std::max(drawn_x1_, x1);
        drawn_y1_ = std::max(drawn_y1_, y1);
    }
    void touch_all() { touch(0, 0, image_.width() - 1, image_.height() - 1); }
    [[gnu::noinline]] bool point_outside(float x, float y, common::Colour rgb);
    void ensure();
    void bind_pixels();
    QPainter& painter(common::Colour rgb);
    void end_painting();
    // A small circle's stamp at the pixel (x, y), clipped to the image.
    void stamp(int x, int y, const std::vector<QPoint>& pixels, QRgb colour);
    void vertical_run(int x, int y0, int y1, QRgb colour);
    void horizontal_run(int y, int x0, int x1, QRgb colour);

    const QWidget& covered_;
    QImage image_;
    uchar* pixels_ = nullptr;
    qsizetype stride_ = 0;
    double width_px_ = 0, height_px_ = 0, scale_ = 1;
    bool stale_ = true;
    QPainter painter_;
    static constexpr common::Colour kNoPen = 0xFFFFFFFFu;
    common::Colour pen_ = kNoPen;
    bool line_end_drawn_ = true;
    common::Colour back_ = common::palette::button_face;
    QImage background_;
    CircleStamps stamps_;
    long drawn_x0_ = LONG_MAX, drawn_y0_ = LONG_MAX, drawn_x1_ = LONG_MIN, drawn_y1_ = LONG_MIN;
};

}  // namespace forms
