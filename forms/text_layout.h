#pragma once
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QStringList>
#include <optional>

#include "forms/access_marks.h"
#include "forms/old_faces.h"

namespace forms {

// Text laid out as the old toolkit laid it out. Every character, blanks
// included, takes the advance the old font gave it (old_faces.h), scaled from
// 96 dpi to the screen's; a line is as wide as the old line was, so the runs
// of blanks in the captions put marks under lines and items on lines of their
// own as they did. Each character is drawn with our font in its old cell:
// centred in it, or narrowed to it where our glyph is the wider, so that no
// glyph spills into the next cell or past the end of its text. Families that
// were not bitmap fonts keep our font's own advances.
class TextMetrics {
public:
    explicit TextMetrics(const QFont& font);

    // The old advance of a character; our glyph's own advance and ink, from
    // its origin on the baseline.
    double advance(QChar c) const;
    double glyph_advance(QChar c) const;
    QRectF glyph_ink(QChar c) const;
    // The width of one line of text, with the bold overhang.
    double width(QStringView text) const;
    double line_height() const { return line_height_; }
    double ascent() const { return ascent_; }
    // One pixel of the old screen, in ours.
    double old_pixel() const { return scale_; }
    // Our font at the old face's size, for drawing the glyphs.
    const QFont& glyph_font() const { return glyph_font_; }

private:
    std::optional<OldFace> face_;
    double scale_;  // screen pixels per old pixel
    QFont glyph_font_;
    QFontMetricsF glyphs_;
    double line_height_, ascent_;
};

// Breaks a caption into lines no wider than `width` pixels, as the old word
// break did: a line breaks before a word that would overflow it, and the
// blanks at the break belong to neither line; a word wider than a whole line
// is cut where it overflows. Blanks before the first word and after the last
// stay; a line feed always ends a line.
QStringList wrap_caption(const QString& text, const TextMetrics& metrics, double width);

// A caption's lines as shown: its access marks read (access_marks.h), broken
// at its line feeds and, given a width, wrapped to it; and where its access
// key stands among them (-1 and -1 without one).
struct CaptionLines {
    QStringList lines;
    qsizetype key_line = -1, key_column = -1;
};
CaptionLines lay_out_caption(const QString& caption, const TextMetrics& metrics, std::optional<double> wrap_width);

// Draws one line with its left end at `x` and its top at `top`, each character
// in its old cell (see TextMetrics), in the painter's pen; the character at
// `underlined`, if any, is underlined across its cell.
void draw_text_line(QPainter& painter, const TextMetrics& metrics, double x, double top, QStringView line,
                    qsizetype underlined = -1);

// Draws a caption (with its access marks) wrapped to the width of `area`, its
// lines centred in the area's height and left-aligned or centred by
// `horizontal`, in the painter's pen; returns the rectangle its lines take.
QRect draw_wrapped_caption(QPainter& painter, const QFont& font, const QString& caption, const QRect& area,
                          Qt::Alignment horizontal);


}  // namespace forms
