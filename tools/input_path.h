#pragma once
#include <QPoint>
#include <QString>
#include <Qt>
#include <memory>

class QWidget;

namespace tools {

// How the driver's presses, releases, moves and keys reach a window: the way
// the window system delivers a user's, to the window (never straight to a
// control), so that focus on a press, activation, the mouse grab, a release
// outside the control and key focus follow the live rules. Each call returns
// once the event has been handled. `at` is in the window's own pixels.
class InputPath {
public:
    virtual ~InputPath() = default;
    virtual void move(QWidget& window, QPoint at) = 0;
    virtual void mouse(QWidget& window, QPoint at, Qt::MouseButton button, bool down,
                       Qt::KeyboardModifiers modifiers) = 0;
    // A key going down or up in the window's focused control; `modifiers`
    // are those held while it goes, `text` what it types.
    virtual void key(QWidget& window, int qt_key, Qt::KeyboardModifiers modifiers, const QString& text,
                     bool down) = 0;
};

// Through Qt's window-system interface, as Qt's test library sends input to a
// QWindow: on any platform, the offscreen one included.
std::unique_ptr<InputPath> window_system_input();

// Through the X server itself (XTest): null unless the program runs on an X
// server that has the XTest extension.
std::unique_ptr<InputPath> x_server_input();

}  // namespace tools
