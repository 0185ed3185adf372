#include <QStyleOptionButton>
#include <QStylePainter>

#include "forms/controls.h"
#include "forms/text_layout.h"

namespace forms {

CheckBox::CheckBox(QWidget* parent) : QCheckBox(parent) {
    raise_events(this);
    connect(this, &QCheckBox::toggled, this, [this] {
        if (on_click) on_click();
    });
}

// The palette never changes with the colour: the box paints its ground.
void CheckBox::set_back_colour(common::Colour c) {
    if (c == back_) return;
    back_ = c;
    update();
}

// A box with no colour of its own shows what lies beneath it. The caption is
// laid out as the old check boxes laid it out, wrapping over several lines
// where it is wider than the room beside the box.
void CheckBox::paintEvent(QPaintEvent*) {
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect area = style()->subElementRect(QStyle::SE_CheckBoxContents, &option, this);
    QStylePainter painter(this);
    if (back_) painter.fillRect(rect(), to_qcolor(*back_));
    option.text.clear();
    painter.drawControl(QStyle::CE_CheckBox, option);
    painter.setPen(palette().color(QPalette::WindowText));
    const QRect caption = draw_wrapped_caption(painter, font(), text(), area, Qt::AlignLeft);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = caption.adjusted(-1, 0, 1, 0);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

void CheckBox::focusOutEvent(QFocusEvent* e) {
    lose_focus_keeping_press(*this, [&] { QCheckBox::focusOutEvent(e); });
}

}  // namespace forms
