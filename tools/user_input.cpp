/*
 * Turns a user's actions on controls into presses, moves and keys sent through the owned input
 * path to the control's top-level window. Each public action first checks, through unreachable,
 * point_on or focus, that a user could reach the control, and returns the reason as text when it
 * could not; an empty text means the action was sent. Keyed actions build on focus, and type and
 * choose build their keystrokes from stroke, a press followed by a release.
 */
#include "tools/user_input.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include "forms/events.h"

namespace tools {

UserInput::UserInput(std::unique_ptr<InputPath> path) : path_(std::move(path)) {}

// Empty when the control is visible and enabled. Visibility is checked first, so a control that is
// both hidden and disabled reports as hidden.
std::string UserInput::unreachable(const QWidget& control) {
    if (!control.isVisible()) return "hidden control";
    if (!control.isEnabled()) return "disabled control";
    return {};
}

std::optional<QPoint> UserInput::point_on(const QWidget& control) {
    const QWidget* window = control.window();
    // The control's rectangle in window coordinates. For example, a 100x20 control at (10,30)
    // covers (10,30) to (109,49).
    const QRect area(control.mapTo(window, QPoint(0, 0)), control.size());
    const auto lands = [&](QPoint p) {
        if (!window->rect().contains(p)) return false;
        const QWidget* hit = window->childAt(p);
        // A point lands when the topmost child there is the control or lies inside it. With no
        // child there, it lands only when the control is the window itself.
        return hit == &control || (hit && control.isAncestorOf(hit)) || (!hit && window == &control);
    };
    if (lands(area.center())) return area.center();
    constexpr int kSteps = 8;
    // Failing the centre, an evenly spaced 9x9 grid over the rectangle, corners included, is tried
    // and the first hit wins. For width 100, i=4 gives an x offset of 99*4/8=49.
    for (int i = 0; i <= kSteps; ++i)
        for (int j = 0; j <= kSteps; ++j) {
            const QPoint p(area.left() + (area.width() - 1) * i / kSteps, area.top() + (area.height() - 1) * j / kSteps);
            if (lands(p)) return p;
        }
    return std::nullopt;
}

std::string UserInput::click(QWidget& control) {
    if (std::string why = unreachable(control); !why.empty()) return why;
    const std::optional<QPoint> at = point_on(control);
    if (!at) return "control covered or off its window";
    // The window receives the press at the found point and routes it to whatever child lies there.
    return click_at(*control.window(), *at);
}

std::string UserInput::click_at(QWidget& window, QPoint at) {
    // A refused press returns at once, so no release is ever sent without its press.
    if (std::string why = press_at(window, at, true); !why.empty()) return why;
    return press_at(window, at, false);
}

std::string UserInput::press_at(QWidget& window, QPoint at, bool down) {
    if (!window.rect().contains(at)) return "point outside the window";
    // The application's current modifiers go with the press, so a held Shift or Control applies to
    // it.
    path_->mouse(window, at, Qt::LeftButton, down, QGuiApplication::keyboardModifiers());
    return {};
}

std::string UserInput::move_to(QWidget& window, QPoint at) {
    if (!window.rect().contains(at)) return "point outside the window";
    path_->move(window, at);
    return {};
}

// Keys go to the control holding the focus. A control that lacks it takes it
// as a user's Tab would bring it there (an entry box then has its text
// selected), without the focus passing through the controls in between.
std::string UserInput::focus(QWidget& control) {
    if (std::string why = unreachable(control); !why.empty()) return why;
    // A NoFocus control can never hold the focus, so keys sent for it would reach another control.
    if (control.focusPolicy() == Qt::NoFocus) return "control takes no keys";
    if (!control.hasFocus()) {
        forms::give_focus(control, Qt::TabFocusReason);
        // An X server activates the window some time after it is asked to.
        if (!control.window()->isActiveWindow()) QTest::qWaitForWindowActive(control.window());
    }
    // Checked again after the wait, because giving the focus may not take, for instance when the
    // window never becomes active.
    if (!control.hasFocus()) return "control takes no focus";
    return {};
}

std::string UserInput::key(QWidget& control, int qt_key, Qt::KeyboardModifiers modifiers, const QString& text,
                           bool down) {
    if (std::string why = focus(control); !why.empty()) return why;
    // Keys are sent to the window, which hands them to its focus control.
    path_->key(*control.window(), qt_key, modifiers, text, down);
    return {};
}

void UserInput::stroke(QWidget& window, int qt_key, Qt::KeyboardModifiers modifiers, const QString& text) {
    path_->key(window, qt_key, modifiers, text, true);
    path_->key(window, qt_key, modifiers, text, false);
}

std::string UserInput::type(QWidget& box, const QString& text) {
    QLineEdit* edit = qobject_cast<QLineEdit*>(&box);
    // A combo box's entry is its line edit, which is null when the list is not editable; that case
    // fails as not an entry box.
    if (auto* list = qobject_cast<QComboBox*>(&box)) edit = list->lineEdit();
    if (!edit) return "not an entry box";
    if (std::string why = focus(box); !why.empty()) return why;
    QWidget& window = *box.window();
    // Typing replaces the text: the user selects it all first.
    if (edit->selectedText() != edit->text()) {
        // Home, then End with Shift held, selects from the start to the end. The Shift release
        // carries ShiftModifier because Shift is still down at that moment.
        stroke(window, Qt::Key_Home, Qt::NoModifier);
        path_->key(window, Qt::Key_Shift, Qt::NoModifier, {}, true);
        stroke(window, Qt::Key_End, Qt::ShiftModifier);
        path_->key(window, Qt::Key_Shift, Qt::ShiftModifier, {}, false);
    }
    for (QChar c : text) {
        // ASCII letters use the uppercase code as their Qt key, so 'a' (97) goes as key 65 with
        // text "a". Any other character uses its own code unit as the key.
        const int qt_key = c.isLetter() && c.unicode() < 128 ? c.toUpper().unicode() : c.unicode();
        stroke(window, qt_key, Qt::NoModifier, QString(c));
    }
    return {};
}

// F4 opens the list; Home and Down walk to the item; Enter picks it.
std::string UserInput::choose(QComboBox& list, int index) {
    // On an empty list every index fails here.
    if (index < 0 || index >= list.count()) return "no such item";
    if (std::string why = focus(list); !why.empty()) return why;
    QWidget& window = *list.window();
    stroke(window, Qt::Key_F4, Qt::NoModifier);
    // When F4 leaves the popup closed, nothing further is sent.
    if (!list.view()->isVisible()) return "list does not open";
    // Home moves to the first item, so index 2 takes two Down strokes.
    stroke(window, Qt::Key_Home, Qt::NoModifier);
    for (int i = 0; i < index; ++i) stroke(window, Qt::Key_Down, Qt::NoModifier);
    stroke(window, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    return {};
}

}  // namespace tools
