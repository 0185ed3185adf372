#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "forms/button_face.h"
#include "forms/controls.h"
#include "forms/text_layout.h"

namespace forms {

Button::Button(QWidget* parent) : QPushButton(parent) {
    setAutoDefault(false);
    raise_events(this);
    connect(this, &QPushButton::clicked, this, [this] {
        if (on_click) on_click();
    });
    QPalette system = palette();
    system.setColor(QPalette::Button, to_qcolor(common::palette::button_face));
    setPalette(system);
}

// The palette never changes with the colour: the button paints its face.
void Button::set_back_colour(common::Colour c) {
    if (c == back_) return;
    back_ = c;
    update();
}

// A button in the system's face colour has the style's face; one of another
// colour is flat, sunken while down. The caption wraps over several lines as
// the old buttons did, keeping its blanks.
void Button::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    if (back_ == common::palette::button_face) {
        option.text.clear();
        painter.drawControl(QStyle::CE_PushButton, option);
    } else {
        draw_flat_button_face(painter, rect(), to_qcolor(back_), isDown() || isChecked() ? Bevel::Sunken : Bevel::Raised);
        if (option.state & QStyle::State_HasFocus && option.state & QStyle::State_KeyboardFocusChange)
            draw_focus_outline(painter, rect(), palette());
    }
    painter.setPen(palette().color(QPalette::ButtonText));
    draw_wrapped_caption(painter, font(), text(), caption_area(), Qt::AlignHCenter);
}

QRect Button::caption_area() const { return rect().adjusted(4, 2, -4, -2); }

namespace {

bool is_enter(const QKeyEvent* e) { return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter; }

}  // namespace

// Enter presses a command button when its key comes up, after the key up.
void Button::keyPressEvent(QKeyEvent* e) {
    if (!isCheckable() && is_enter(e)) return e->accept();
    QPushButton::keyPressEvent(e);
}

void Button::keyReleaseEvent(QKeyEvent* e) {
    if (!isCheckable() && is_enter(e)) {
        e->accept();
        if (!e->isAutoRepeat()) click();
        return;
    }
    QPushButton::keyReleaseEvent(e);
}

void Button::focusOutEvent(QFocusEvent* e) {
    lose_focus_keeping_press(*this, [&] { QPushButton::focusOutEvent(e); });
}

ToggleButton::ToggleButton(QWidget* parent) : Button(parent) {
    setCheckable(true);
    disconnect(this, &QPushButton::clicked, this, nullptr);
    connect(this, &QPushButton::toggled, this, [this] {
        if (on_click) on_click();
    });
}

}  // namespace forms
