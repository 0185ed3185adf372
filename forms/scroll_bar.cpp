#include <QKeyEvent>
#include <cstdlib>

#include "forms/controls.h"

namespace forms {

// Qt's bar always runs from 0 to |max - min|; the value seen by the program
// is min plus or minus that position.
ScrollBar::ScrollBar(QWidget* parent, Qt::Orientation orientation) : QScrollBar(orientation, parent) {
    connect(this, &QScrollBar::valueChanged, this, [this] {
        if (on_change) on_change();
    });
    set_range(0, 32767);
}

void ScrollBar::set_range(int min, int max) {
    const int old = value();
    min_ = min;
    max_ = max;
    const QSignalBlocker quiet(this);
    setRange(0, std::abs(max - min));
    const int clamped = min <= max ? std::clamp(old, min, max) : std::clamp(old, max, min);
    setSliderPosition(std::abs(clamped - min_));
}

int ScrollBar::value() const {
    const int position = QScrollBar::value();
    return min_ <= max_ ? min_ + position : min_ - position;
}

void ScrollBar::set_value(int v) {
    const int clamped = min_ <= max_ ? std::clamp(v, min_, max_) : std::clamp(v, max_, min_);
    setValue(std::abs(clamped - min_));
}

void ScrollBar::keyPressEvent(QKeyEvent* e) {
    if (on_key_down) on_key_down(legacy_key_code(e->key()), legacy_shift_state(e->modifiers()));
    QScrollBar::keyPressEvent(e);
}

void ScrollBar::keyReleaseEvent(QKeyEvent* e) {
    if (on_key_up) on_key_up(legacy_key_code(e->key()), legacy_shift_state(e->modifiers()));
    QScrollBar::keyReleaseEvent(e);
}

int legacy_key_code(int qt_key) {
    if ((qt_key >= Qt::Key_A && qt_key <= Qt::Key_Z) || (qt_key >= Qt::Key_0 && qt_key <= Qt::Key_9)) return qt_key;
    switch (qt_key) {
        case Qt::Key_Backspace: return 8;
        case Qt::Key_Tab: return 9;
        case Qt::Key_Return:
        case Qt::Key_Enter: return 13;
        case Qt::Key_Shift: return 16;
        case Qt::Key_Control: return 17;
        case Qt::Key_Alt: return 18;
        case Qt::Key_Escape: return 27;
        case Qt::Key_Space: return 32;
        case Qt::Key_PageUp: return 33;
        case Qt::Key_PageDown: return 34;
        case Qt::Key_End: return 35;
        case Qt::Key_Home: return 36;
        case Qt::Key_Left: return 37;
        case Qt::Key_Up: return 38;
        case Qt::Key_Right: return 39;
        case Qt::Key_Down: return 40;
        case Qt::Key_Delete: return 46;
        default: return qt_key & 0xFF;
    }
}

int legacy_shift_state(Qt::KeyboardModifiers modifiers) {
    return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
           (modifiers & Qt::AltModifier ? 4 : 0);
}

int legacy_mouse_button(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton: return 1;
        case Qt::RightButton: return 2;
        case Qt::MiddleButton: return 4;
        default: return 0;
    }
}

}  // namespace forms
