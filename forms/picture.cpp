#include <QMouseEvent>
#include <QPainter>

#include "forms/controls.h"

namespace forms {

Picture::Picture(QWidget* parent, QImage image, bool border) : QWidget(parent), image_(std::move(image)), border_(border) {}

void Picture::set_image(QImage image) {
    image_ = std::move(image);
    update();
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

void Picture::mouseReleaseEvent(QMouseEvent* e) {
    if (rect().contains(e->position().toPoint()) && on_click) on_click();
}

}  // namespace forms
