/*
 * Draws a frame's title over its top border by measuring the shown text, placing it, and laying
 * ground colour behind it and a gap each side before drawing it.
 */
#include "forms/frame_title.h"

#include <QPainter>
#include <algorithm>

#include "forms/text_layout.h"

namespace forms {

void draw_frame_title(QPainter& painter, const TextMetrics& metrics, const QString& title, int frame_width,
                      const QColor& ground) {
    constexpr double kUsualLeft = 8, kGap = 2, kSide = 2, kClearance = 1;  // pixels
    const MarkedCaption marked = read_access_marks(title);
    if (marked.shown.isEmpty()) return;
    const double width = metrics.width(marked.shown);
    // Example: a 100-pixel frame and a 95-pixel title give min(8, 2) = 2, raised to 3; the gap's
    // left then clamps from 1 to 2.
    const double left = std::max(kSide + kClearance, std::min(kUsualLeft, frame_width - kSide - kClearance - width));
    const double gap_left = std::max(kSide, left - kGap), gap_right = std::min(frame_width - kSide, left + width + kGap);
    painter.fillRect(QRectF(gap_left, 0, gap_right - gap_left, metrics.line_height()), ground);
    draw_text_line(painter, metrics, left, 0, marked.shown, marked.key_at);
}

}  // namespace forms
