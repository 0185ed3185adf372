#include <QKeyEvent>
#include <cstdlib>

#include "forms/controls.h"

namespace forms {

// Qt's bar always runs from 0 to |max - min|; the value seen by the program
// is min plus or minus that position, so the position grows toward the
// maximum whichever way the range runs.
ScrollBar::ScrollBar(QWidget* parent, Qt::Orientation orientation) : QScrollBar(orientation, parent) {
    setFocusPolicy(Qt::StrongFocus);
    raise_events(this);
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

// The key down has been raised before this runs, so a handler that changes
// the small change moves the bar by the new one at once.
void ScrollBar::keyPressEvent(QKeyEvent* e) {
    const int position = QScrollBar::value();
    switch (e->key()) {
        case Qt::Key_Right:
        case Qt::Key_Down: setValue(position + singleStep()); break;
        case Qt::Key_Left:
        case Qt::Key_Up: setValue(position - singleStep()); break;
        case Qt::Key_PageDown: setValue(position + pageStep()); break;
        case Qt::Key_PageUp: setValue(position - pageStep()); break;
        case Qt::Key_Home: setValue(minimum()); break;
        case Qt::Key_End: setValue(maximum()); break;
        default: return QScrollBar::keyPressEvent(e);
    }
    e->accept();
}

}  // namespace forms
