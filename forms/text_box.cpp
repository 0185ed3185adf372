#include <QKeyEvent>

#include "forms/controls.h"

namespace forms {

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {
    raise_events(this);
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (on_change) on_change();
    });
}

// Every character a key produces, control characters of Enter and of Ctrl
// combinations included, goes through the key-press handler first. Keys that
// produce no character (arrows, Home, End, Delete) are not seen by it.
void TextBox::keyPressEvent(QKeyEvent* e) {
    const QString typed = e->text();
    if (on_key_press && !typed.isEmpty() && e->key() != Qt::Key_Delete) {
        for (QChar c : typed) {
            int code = c.unicode() <= 255 ? c.unicode() : 0;
            if (code != 0) on_key_press(code);
            if (code == 0) {
                e->accept();
                return;
            }
        }
    }
    QLineEdit::keyPressEvent(e);
}

}  // namespace forms
