#pragma once
#include <QWidget>
#include <functional>

namespace forms {

// The events a control raises, as the old toolkit raised them. Every control
// carries one set; a window assigns the handlers it has and leaves the rest.
//   mouse down/up: button (1 left, 2 right, 4 middle), shift state, position
//     in twips from the control's top left corner;
//   key down/up: the old key code (letters and digits as their capitals,
//     Ctrl 17, Shift 16, the arrows 37 to 40) and the shift state;
//   shift state: 1 Shift, 2 Ctrl, 4 Alt, added together;
//   got focus: the control has just taken the focus, whoever moved it;
//   click: a button pressed, a list item chosen, a check box's value changed
//     (by the user or the program), a label or picture pressed and released;
//   change: an entry's text or a scroll bar's value changed, by the user or
//     the program; the same value again raises nothing.
// Mouse and key events come before what the control does with them, so a
// mouse up comes before the click it completes.
struct Events {
    std::function<void(int button, int shift, double x, double y)> on_mouse_down;
    std::function<void(int button, int shift, double x, double y)> on_mouse_up;
    std::function<void(int key_code, int shift)> on_key_down;
    std::function<void(int key_code, int shift)> on_key_up;
    std::function<void()> on_got_focus;
    std::function<void()> on_click;
    std::function<void()> on_change;

    virtual ~Events() = default;
};

// Whether a press and release on the control make its click (labels and
// pictures), or the control raises its clicks itself (buttons, lists, check
// boxes) or has none.
enum class ReleaseClicks { No, Yes };

// Makes `control`, which carries Events, raise them from the Qt events it
// receives.
void raise_events(QWidget* control, ReleaseClicks release_clicks = ReleaseClicks::No);

// Gives a control the focus, bringing its window forward first, so that its
// got-focus handler runs before this returns.
void give_focus(QWidget& control, Qt::FocusReason reason = Qt::OtherFocusReason);

// Whether the control is raising its mouse up or key up at this moment: a
// focus move made by that handler must not undo the press the release
// completes.
bool raising_release(const QWidget* control);

// The old toolkit's codes of Qt's keys, modifiers and buttons, and back.
int legacy_key_code(int qt_key);
int qt_key_of(int legacy_code);
int legacy_shift_state(Qt::KeyboardModifiers modifiers);
Qt::KeyboardModifiers qt_modifiers_of(int shift_state);
int legacy_mouse_button(Qt::MouseButton button);

}  // namespace forms
