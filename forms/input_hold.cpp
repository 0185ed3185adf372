#include "forms/input_hold.h"

#include <QCoreApplication>
#include <QEvent>

namespace forms {
namespace {

// A user's input reaches a window first (the window then hands it to the
// control under the pointer or with the focus); an access key goes from the
// window system straight to its control as a shortcut.
bool is_user_input(const QObject* receiver, const QEvent* e) {
    return (receiver->isWindowType() && e->isInputEvent()) || e->type() == QEvent::Shortcut;
}

}  // namespace

InputHold::~InputHold() {
    if (holding_) QCoreApplication::instance()->removeEventFilter(this);
}

void InputHold::hold() {
    if (holding_) return;
    holding_ = true;
    QCoreApplication::instance()->installEventFilter(this);
}

void InputHold::release() {
    if (!holding_) return;
    holding_ = false;
    QCoreApplication::instance()->removeEventFilter(this);
    for (auto& [receiver, e] : std::exchange(held_, {}))
        if (receiver) QCoreApplication::postEvent(receiver, e.release());
}

bool InputHold::eventFilter(QObject* receiver, QEvent* e) {
    if (!is_user_input(receiver, e)) return false;
    held_.emplace_back(receiver, e->clone());
    return true;
}

}  // namespace forms
