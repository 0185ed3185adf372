#include <QPainter>

#include "forms/controls.h"

namespace forms {

Picture::Picture(QWidget* parent, QImage image, bool border) : QWidget(parent), image_(std::move(image)), border_(border) {
    raise_events(this, ReleaseClicks::Yes);
}

// The picture stands at its own size at the top left of the control.
void Picture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int inset = border_ ? 1 : 0;
    painter.drawImage(inset, inset, image_);
    if (border_) {
        painter.setPen(Qt::black);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

}  // namespace forms
