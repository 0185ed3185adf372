/*
 * Measures and draws text with a known old face's metrics, each unit being 15 twips, or with Qt's
 * metrics when old_face has none. wrap_caption breaks text by words, and lay_out_caption finds the
 * access key's line and column. draw_wrapped_caption centres the lines and draws each through
 * draw_text_line, which fits every glyph into its cell.
 */
#include "forms/text_layout.h"

#include <algorithm>
#include <cmath>

#include "forms/units.h"

namespace forms {
namespace {

constexpr QChar kBlank = QLatin1Char(' ');

std::optional<OldFace> face_of(const QFont& font) {
    return old_face(font.family().toStdString(), font.pointSizeF(), font.bold());
}

// The longest start of `word` that fits in `width`, at least one character.
qsizetype fitting_length(QStringView word, const TextMetrics& metrics, double width) {
    qsizetype n = 1;
    // The first character always counts, even when wider than width, so a break always advances.
    double used = metrics.width(word.left(1));
    while (n < word.size()) {
        used += metrics.advance(word[n]);
        if (used > width) break;
        ++n;
    }
    return n;
}

// The left end of a line of `line_width` pixels, at the area's left or
// centred in it.
double aligned_left(const QRect& area, double line_width, Qt::Alignment horizontal) {
    // Any other alignment, right included, uses the left edge.
    if (horizontal & Qt::AlignHCenter) return area.left() + (area.width() - line_width) / 2;
    return area.left();
}

}  // namespace

TextMetrics::TextMetrics(const QFont& font)
    : face_(face_of(font)), scale_(pixels_per_twip() * 15.0), glyph_font_(font), glyphs_(font) {
    if (face_) {
        // Glyphs are drawn at the face's em in pixels, at least 1. Line height and ascent come
        // from the face's cell instead.
        glyph_font_.setPixelSize(std::max(1, static_cast<int>(std::lround(face_->em * scale_))));
        glyphs_ = QFontMetricsF(glyph_font_);
        line_height_ = face_->cell * scale_;
        ascent_ = face_->ascent * scale_;
    } else {
        line_height_ = glyphs_.height();
        ascent_ = glyphs_.ascent();
    }
}

double TextMetrics::advance(QChar c) const {
    // Only characters 32 to 255 use the face's widths.
    if (face_ && c.unicode() >= 32 && c.unicode() <= 255) return face_->advance(c.unicode()) * scale_;
    return glyphs_.horizontalAdvance(c);
}

double TextMetrics::width(QStringView text) const {
    if (text.isEmpty()) return 0;
    // The overhang is added once per non-empty text.
    double w = face_ ? face_->overhang() * scale_ : 0;
    for (QChar c : text) w += advance(c);
    return w;
}

double TextMetrics::glyph_advance(QChar c) const { return glyphs_.horizontalAdvance(c); }

QRectF TextMetrics::glyph_ink(QChar c) const { return glyphs_.boundingRect(c); }

QStringList wrap_caption(const QString& text, const TextMetrics& metrics, double width) {
    QStringList lines;
    // A trailing carriage return is dropped, so CRLF text wraps like LF.
    for (QStringView paragraph : QStringView(text).split(QLatin1Char('\n'))) {
        if (paragraph.endsWith(QLatin1Char('\r'))) paragraph.chop(1);
        QString line;
        qsizetype blanks_from = 0;  // where the blanks after the line's last word begin
        qsizetype i = 0;
        while (i < paragraph.size()) {
            const bool blank = paragraph[i] == kBlank;
            qsizetype end = i;
            while (end < paragraph.size() && (paragraph[end] == kBlank) == blank) ++end;
            if (blank) {
                // A gap is only remembered; it joins the line only if a word follows on that line.
                blanks_from = i;
                i = end;
                continue;
            }
            QString candidate = line + paragraph.mid(blanks_from, end - blanks_from).toString();
            // A word that overflows starts the next line without the gap before it. A line's first
            // word is never moved.
            if (!line.isEmpty() && metrics.width(candidate) > width) {
                lines.append(line);
                candidate = paragraph.mid(i, end - i).toString();
            }
            // A word wider than the whole width is cut into pieces that fit, at least one
            // character each. The last piece continues the line.
            while (candidate.size() > 1 && metrics.width(candidate) > width) {
                const qsizetype n = fitting_length(candidate, metrics, width);
                lines.append(candidate.left(n));
                candidate.remove(0, n);
            }
            line = candidate;
            blanks_from = end;
            i = end;
        }
        // The paragraph's trailing blanks stay on its last line. An empty paragraph gives one
        // empty line.
        lines.append(line + paragraph.mid(blanks_from).toString());
    }
    return lines;
}

void draw_text_line(QPainter& painter, const TextMetrics& metrics, double x, double top, QStringView line,
                    qsizetype underlined) {
    painter.save();
    painter.setFont(metrics.glyph_font());
    const double baseline = top + metrics.ascent();
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        const double cell = metrics.advance(c);
        if (i == underlined) {
            // The underline is a rounded old-unit pixel thick, at least 1, one thickness below the
            // baseline, across the whole cell.
            const double rule = std::max(1.0, std::round(metrics.old_pixel()));
            painter.fillRect(QRectF(x, baseline + rule, cell, rule), painter.pen().color());
        }
        if (c != kBlank) {
            // The glyph's advance and ink, from its origin: centred in the
            // cell, then moved or narrowed so that the ink stays inside it.
            const double ours = metrics.glyph_advance(c);
            const QRectF ink = metrics.glyph_ink(c);
            const double from = std::min(0.0, ink.left()), to = std::max(ours, ink.right());
            // A 12-pixel span in a 10-pixel cell is squeezed to 10/12; spans that fit are not
            // scaled.
            const double squeeze = to - from > cell ? cell / (to - from) : 1.0;
            // The glyph is centred, but clamped so its ink neither starts before the cell nor ends
            // past it.
            const double origin = std::max(-from * squeeze, std::min((cell - ours * squeeze) / 2, cell - to * squeeze));
            painter.save();
            painter.translate(x + origin, baseline);
            painter.scale(squeeze, 1);
            painter.drawText(QPointF(0, 0), QString(c));
            painter.restore();
        }
        x += cell;
    }
    painter.restore();
}

CaptionLines lay_out_caption(const QString& caption, const TextMetrics& metrics, std::optional<double> wrap_width) {
    const MarkedCaption marked = read_access_marks(caption);
    CaptionLines laid_out{wrap_width ? wrap_caption(marked.shown, metrics, *wrap_width)
                                     : marked.shown.split(QLatin1Char('\n'))};
    // Each line is a piece of the shown text, in order.
    qsizetype from = 0;
    for (qsizetype i = 0; i < laid_out.lines.size(); ++i) {
        // Each search starts after the previous line, so repeated text is found in order and gaps
        // dropped by wrapping are skipped.
        const qsizetype start = marked.shown.indexOf(laid_out.lines[i], from);
        from = start + laid_out.lines[i].size();
        if (marked.key_at >= start && marked.key_at < from) {
            laid_out.key_line = i;
            laid_out.key_column = marked.key_at - start;
        }
    }
    return laid_out;
}

QRect draw_wrapped_caption(QPainter& painter, const QFont& font, const QString& caption, const QRect& area,
                           Qt::Alignment horizontal) {
    const TextMetrics metrics(font);
    const CaptionLines laid_out = lay_out_caption(caption, metrics, area.width());
    // Three 16 px lines in a 100 px area start 26 px down.
    double top = area.top() + (area.height() - metrics.line_height() * static_cast<double>(laid_out.lines.size())) / 2;
    QRectF taken;
    for (qsizetype i = 0; i < laid_out.lines.size(); ++i) {
        const QString& line = laid_out.lines[i];
        const double width = metrics.width(line), left = aligned_left(area, width, horizontal);
        draw_text_line(painter, metrics, left, top, line, i == laid_out.key_line ? laid_out.key_column : -1);
        taken |= QRectF(left, top, width, metrics.line_height());
        top += metrics.line_height();
    }
    // The union of the line boxes, rounded out to whole pixels.
    return taken.toAlignedRect();
}

}  // namespace forms
