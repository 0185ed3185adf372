/*
 * Label keeps a caption and draws it. setText claims the access key and refits an auto-sized box
 * before repainting. Painting fills the back unless transparent, draws any border, then draws the
 * lines of shown_lines within text_area one line height apart, with the access key's underline on
 * its line.
 */
#include <QPainter>
#include <cmath>

#include "forms/access_keys.h"
#include "forms/controls.h"
#include "forms/text_layout.h"

namespace forms {

Label::Label(QWidget* parent, const ControlSpec& description)
    : QWidget(parent),
      fore_(description.fore == kDefaultColour ? common::palette::button_text : description.fore),
      back_(description.back == kDefaultColour ? common::palette::button_face : description.back),
      border_(description.border),
      transparent_(description.transparent),
      word_wrap_(description.word_wrap),
      auto_size_(description.auto_size) {
    // A label has no click of its own, so a press and release on it makes one.
    raise_events(this, ReleaseClicks::Yes);
}

void Label::setText(const QString& caption) {
    // The same caption again does nothing, neither refit nor repaint.
    if (caption == caption_) return;
    caption_ = caption;
    claim_access_key(*this, caption);
    if (auto_size_) fit_to_text();
    update();
}

// As the old labels did: the box takes the width of the text's longest line
// and the height of its lines, or, wrapping, keeps its width and grows down.
void Label::fit_to_text() {
    const TextMetrics metrics(font());
    const int frame = border_ ? 4 : 0;
    const QStringList lines = shown_lines(metrics).lines;
    double widest = 0;
    for (const QString& line : lines) widest = std::max(widest, metrics.width(line));
    const int w = word_wrap_ ? width() : static_cast<int>(std::ceil(widest)) + frame;
    const int h = static_cast<int>(std::ceil(metrics.line_height() * static_cast<double>(lines.size()))) + frame;
    resize(std::max(w, 1), h);
}

QRect Label::text_area() const { return border_ ? rect().adjusted(2, 1, -2, -1) : rect(); }

CaptionLines Label::shown_lines(const TextMetrics& metrics) const {
    // Only an auto-sized label that does not wrap lays out with no width limit; every other label
    // wraps within the text area's width.
    const bool wraps = !auto_size_ || word_wrap_;
    return lay_out_caption(caption_, metrics, wraps ? std::optional<double>(text_area().width()) : std::nullopt);
}

void Label::set_back_colour(common::Colour c) {
    if (c == back_) return;
    back_ = c;
    update();
}

void Label::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!transparent_) painter.fillRect(rect(), to_qcolor(back_));
    if (border_) {
        painter.setPen(Qt::black);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    painter.setPen(to_qcolor(fore_));
    const TextMetrics metrics(font());
    const QRect area = text_area();
    double top = area.top();
    const CaptionLines shown = shown_lines(metrics);
    for (qsizetype i = 0; i < shown.lines.size(); ++i) {
        const QString& line = shown.lines[i];
        // Only the line at key_line gets the key column; every other line gets -1.
        draw_text_line(painter, metrics, area.left(), top, line,
                       i == shown.key_line ? shown.key_column : -1);
        top += metrics.line_height();
    }
}

}  // namespace forms
