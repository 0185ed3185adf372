#include <QPainter>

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
      auto_size_(description.auto_size),
      align_(description.align) {
    raise_events(this, ReleaseClicks::Yes);
}

void Label::setText(const QString& caption) {
    if (caption == caption_) return;
    caption_ = caption;
    if (auto_size_) fit_to_text();
    update();
}

void Label::fit_to_text() {
    const QString shown = strip_access_marks(caption_);
    const int w = fontMetrics().horizontalAdvance(shown) + (border_ ? 4 : 0);
    resize(std::max(w, 1), height());
}

void Label::set_fore_colour(common::Colour c) {
    fore_ = c;
    update();
}

void Label::set_back_colour(common::Colour c) {
    back_ = c;
    update();
}

void Label::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!transparent_) painter.fillRect(rect(), to_qcolor(back_));
    QRect area = rect();
    if (border_) {
        painter.setPen(Qt::black);
        painter.drawRect(area.adjusted(0, 0, -1, -1));
        area.adjust(2, 1, -2, -1);
    }
    painter.setPen(to_qcolor(fore_));
    painter.setFont(font());
    const QString shown = strip_access_marks(caption_);
    const Qt::Alignment h = align_ == Align::Left ? Qt::AlignLeft : align_ == Align::Right ? Qt::AlignRight : Qt::AlignHCenter;
    const QStringList lines =
        auto_size_ ? shown.split(QLatin1Char('\n')) : wrap_caption(shown, fontMetrics(), area.width(), word_wrap_);
    const int line_height = fontMetrics().height();
    int y = area.top();
    for (const QString& line : lines) {
        painter.drawText(QRect(area.left(), y, area.width(), line_height), h | Qt::AlignTop | Qt::TextDontClip, line);
        y += line_height;
    }
}

}  // namespace forms
