#include "forms/controls.h"

namespace forms {

CheckBox::CheckBox(QWidget* parent) : QCheckBox(parent) {
    connect(this, &QCheckBox::toggled, this, [this] {
        if (on_click) on_click();
    });
}

void CheckBox::set_back_colour(common::Colour c) {
    QPalette p = palette();
    p.setColor(QPalette::Window, to_qcolor(c));
    p.setColor(QPalette::Button, to_qcolor(c));
    setPalette(p);
    setAutoFillBackground(true);
}

}  // namespace forms
