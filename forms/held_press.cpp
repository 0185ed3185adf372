/*
 * Runs `lose_focus`, then restores the button's pressed look if its own release handler is
 * running.
 */
#include "forms/controls.h"

namespace forms {

void lose_focus_keeping_press(QAbstractButton& button, const std::function<void()>& lose_focus) {
    const bool held = button.isDown() && raising_release(&button);
    lose_focus();
    if (held) button.setDown(true);
}

}  // namespace forms
