#pragma once

class QColor;
class QPainter;
class QString;

namespace forms {

class TextMetrics;

// Draws a frame's title (with its access marks, access_marks.h) in the
// frame's top border line, in the painter's pen, on `ground`, which hides the
// line behind the title and a gap each side of it but never the frame's
// sides. The title stands 8 pixels in from the frame's left edge, as the old
// frames placed it; one too long to end a pixel before the right border from
// there moves left, as far as a pixel inside the left border.
void draw_frame_title(QPainter& painter, const TextMetrics& metrics, const QString& title, int frame_width,
                      const QColor& ground);

}  // namespace forms
