#pragma once
#include <QPoint>
#include <QString>
#include <memory>
#include <optional>
#include <string>

#include "tools/input_path.h"

class QComboBox;
class QWidget;

namespace tools {

// What a user does to a window's controls with the mouse and the keys, each
// press, release and key sent through an input path to the control's window.
// Nothing reaches a control that a user could not reach: every action returns
// an empty text once done, or why a user could not do it (the control is
// disabled or hidden, lies off its window or is covered, takes no keys), and
// then sends nothing.
class UserInput {
public:
    explicit UserInput(std::unique_ptr<InputPath> path);

    // A press and release of the left button on a point of the control.
    std::string click(QWidget& control);
    // A press and release of the left button at a point of the window, in its
    // pixels, on whatever lies there.
    std::string click_at(QWidget& window, QPoint at);
    // The left button going down or up at a point of the window; a move of
    // the pointer (with the buttons held) to a point of the window.
    std::string press_at(QWidget& window, QPoint at, bool down);
    std::string move_to(QWidget& window, QPoint at);
    // A key going down or up in the control, which takes the focus first if
    // it lacks it.
    std::string key(QWidget& control, int qt_key, Qt::KeyboardModifiers modifiers, const QString& text, bool down);
    // Typed characters replacing the text of an entry box or editable list.
    std::string type(QWidget& box, const QString& text);
    // A list's item picked from its opened list by the keyboard.
    std::string choose(QComboBox& list, int index);

    // A point, in its window's pixels, where a press lands on the control
    // (or on a part of it), or none if the control is covered there everywhere.
    static std::optional<QPoint> point_on(const QWidget& control);

private:
    static std::string unreachable(const QWidget& control);
    std::string focus(QWidget& control);
    void stroke(QWidget& window, int qt_key, Qt::KeyboardModifiers modifiers, const QString& text = {});

    std::unique_ptr<InputPath> path_;
};

}  // namespace tools
