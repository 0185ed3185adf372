#include <QApplication>
#include <QWidget>
#include <QWindow>
#include <QtTest/qtestkeyboard.h>
#include <QtTest/qtestmouse.h>

#include "tools/input_path.h"

namespace tools {
namespace {

// Hands events to Qt's window-system interface, which delivers each one
// before returning, as the platform's own input would be: to the window,
// which finds the control under the pointer or holding the focus.
class WindowSystemInput : public QObject, public InputPath {
public:
    WindowSystemInput() { qApp->installEventFilter(this); }
    ~WindowSystemInput() override { qApp->removeEventFilter(this); }

    // A window system leaves the window under a popup list active while the
    // list is open and once it has closed. Qt's offscreen platform activates
    // the popup itself and leaves no window active after it: the window under
    // it is made active again as soon as the popup has gone.
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* popup = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Hide && popup && popup->windowType() == Qt::Popup && popup->parentWidget() &&
            !QApplication::activeWindow() && !QApplication::activePopupWidget())
            if (QWidget* under = popup->parentWidget()->window(); under->isVisible())
                QApplication::setActiveWindow(under);
        return false;
    }

    void move(QWidget& window, QPoint at) override {
        QWindow* w = ready(window);
        qt_handleMouseEvent(w, at, w->mapToGlobal(at), buttons_, Qt::NoButton, QEvent::MouseMove,
                            QGuiApplication::keyboardModifiers(), next_time(1));
        QCoreApplication::processEvents();
    }

    void mouse(QWidget& window, QPoint at, Qt::MouseButton button, bool down,
               Qt::KeyboardModifiers modifiers) override {
        QWindow* w = ready(window);
        buttons_.setFlag(button, down);
        // A release is followed by a pause longer than a double click's, so
        // two clicks in a row stay two clicks.
        const int timestamp = next_time(1);
        if (!down) next_time(QTest::mouseDoubleClickInterval);
        qt_handleMouseEvent(w, at, w->mapToGlobal(at), buttons_, button,
                            down ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease, modifiers, timestamp);
        QCoreApplication::processEvents();
    }

    void key(QWidget& window, int qt_key, Qt::KeyboardModifiers modifiers, const QString& text, bool down) override {
        qt_handleKeyEvent(ready(window), down ? QEvent::KeyPress : QEvent::KeyRelease, qt_key, modifiers, text);
        QCoreApplication::processEvents();
    }

private:
    // The window a user acts on is shown and active.
    static QWindow* ready(QWidget& window) {
        if (!window.isActiveWindow()) {
            window.activateWindow();
            QCoreApplication::processEvents();
        }
        return window.windowHandle();
    }

    // The clock of the events, shared with Qt's test library so that events
    // from any path come in time order.
    static int next_time(int step) { return QTest::lastMouseTimestamp += step; }

    Qt::MouseButtons buttons_;
};

}  // namespace

std::unique_ptr<InputPath> window_system_input() { return std::make_unique<WindowSystemInput>(); }

}  // namespace tools
