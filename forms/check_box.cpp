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

void CheckBox::set_back_colour(common::Colour c) {
    back_ = c;
    QPalette p = palette();
    p.setColor(QPalette::Window, to_qcolor(c));
    p.setColor(QPalette::Button, to_qcolor(c));
    setPalette(p);
    setAutoFillBackground(true);
}

// A caption wider than the room beside the box wraps over several lines, as
// the old check boxes did, keeping its blanks.
void CheckBox::paintEvent(QPaintEvent* e) {
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect area = style()->subElementRect(QStyle::SE_CheckBoxContents, &option, this);
    const QString shown = strip_access_marks(text());
    if (fontMetrics().horizontalAdvance(shown) <= area.width()) return QCheckBox::paintEvent(e);
    QStylePainter painter(this);
    option.text.clear();
    painter.drawControl(QStyle::CE_CheckBox, option);
    painter.setPen(palette().color(QPalette::WindowText));
    draw_wrapped_caption(painter, shown, area, Qt::AlignLeft);
}

}  // namespace forms
