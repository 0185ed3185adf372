#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <X11/keysym.h>
#include <functional>
#include <optional>
#include <set>
#include <utility>

#include "tools/input_path.h"
#include "tools/x_test_device.h"

namespace tools {
namespace {

// How long an event sent to the X server may take to come back and be
// handled, and a window to become active, before the path gives up on it.
constexpr int kWaitMs = 5000;

// Waits until an event that `matches` reaches any object of the application
// (the window system hands input to a top-level window first) and has been
// handled, or until the wait runs out; false then.
class EventWait : public QObject {
public:
    explicit EventWait(std::function<bool(const QEvent&)> matches) : matches_(std::move(matches)) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~EventWait() override { QCoreApplication::instance()->removeEventFilter(this); }

    bool wait() {
        if (!seen_) {
            QTimer::singleShot(kWaitMs, &loop_, &QEventLoop::quit);
            loop_.exec();
        }
        return seen_;
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // The loop ends once the matching event has been handled.
        if (!seen_ && matches_(*event)) {
            seen_ = true;
            loop_.quit();
        }
        return false;
    }

private:
    std::function<bool(const QEvent&)> matches_;
    QEventLoop loop_;
    bool seen_ = false;
};

struct ModifierKey {
    Qt::KeyboardModifier modifier;
    int qt_key;
    unsigned long keysym;
};
constexpr ModifierKey kModifierKeys[] = {{Qt::ShiftModifier, Qt::Key_Shift, XK_Shift_L},
                                         {Qt::ControlModifier, Qt::Key_Control, XK_Control_L},
                                         {Qt::AltModifier, Qt::Key_Alt, XK_Alt_L}};

// The keys that type no character, by their Qt name.
constexpr std::pair<int, unsigned long> kNamedKeys[] = {
    {Qt::Key_Return, XK_Return}, {Qt::Key_Enter, XK_KP_Enter},  {Qt::Key_Escape, XK_Escape},
    {Qt::Key_Tab, XK_Tab},       {Qt::Key_Backtab, XK_Tab},     {Qt::Key_Backspace, XK_BackSpace},
    {Qt::Key_Delete, XK_Delete}, {Qt::Key_Insert, XK_Insert},   {Qt::Key_Home, XK_Home},
    {Qt::Key_End, XK_End},       {Qt::Key_PageUp, XK_Prior},    {Qt::Key_PageDown, XK_Next},
    {Qt::Key_Left, XK_Left},     {Qt::Key_Right, XK_Right},     {Qt::Key_Up, XK_Up},
    {Qt::Key_Down, XK_Down},     {Qt::Key_Shift, XK_Shift_L},   {Qt::Key_Control, XK_Control_L},
    {Qt::Key_Alt, XK_Alt_L},     {Qt::Key_F1, XK_F1},           {Qt::Key_F2, XK_F2},
    {Qt::Key_F3, XK_F3},         {Qt::Key_F4, XK_F4},           {Qt::Key_F5, XK_F5},
    {Qt::Key_F6, XK_F6},         {Qt::Key_F7, XK_F7},           {Qt::Key_F8, XK_F8},
    {Qt::Key_F9, XK_F9},         {Qt::Key_F10, XK_F10},         {Qt::Key_F11, XK_F11},
    {Qt::Key_F12, XK_F12},
};

// The keysym of what a key types, or of the key itself when it types nothing.
std::optional<unsigned long> keysym_of(int qt_key, const QString& text) {
    for (const auto& [key, keysym] : kNamedKeys)
        if (key == qt_key) return keysym;
    if (text.size() == 1 && text[0].isPrint()) {
        const char16_t c = text[0].unicode();
        return c < 0x100 ? c : 0x01000000UL | c;
    }
    if (qt_key >= Qt::Key_A && qt_key <= Qt::Key_Z) return XK_a + (qt_key - Qt::Key_A);
    if (qt_key >= Qt::Key_Space && qt_key < 0x100) return qt_key;
    return std::nullopt;
}

int button_number(Qt::MouseButton button) {
    switch (button) {
        case Qt::MiddleButton: return 2;
        case Qt::RightButton: return 3;
        default: return 1;
    }
}

// Presses, releases, moves and keys sent through the X server, which hands
// them to the program as it hands a user's. Modifiers are real modifier keys,
// held from the event that names them until one that does not.
class XServerInput : public InputPath {
public:
    explicit XServerInput(std::unique_ptr<XTestDevice> device) : device_(std::move(device)) {}
    ~XServerInput() override {
        for (unsigned keycode : keys_down_) device_->key(keycode, false);
        device_->sync();
    }

    void move(QWidget& window, QPoint at) override {
        make_active(window);
        move_to(window.mapToGlobal(at));
    }

    void mouse(QWidget& window, QPoint at, Qt::MouseButton button, bool down,
               Qt::KeyboardModifiers modifiers) override {
        make_active(window);
        hold(modifiers);
        move_to(window.mapToGlobal(at));
        const QEvent::Type type = down ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease;
        EventWait handled([type, button](const QEvent& e) {
            return e.type() == type && static_cast<const QMouseEvent&>(e).button() == button;
        });
        device_->button(button_number(button), down);
        send(handled, "mouse button");
    }

    void key(QWidget& window, int qt_key, Qt::KeyboardModifiers modifiers, const QString& text, bool down) override {
        make_active(window);
        const std::optional<unsigned long> keysym = keysym_of(qt_key, text);
        const std::optional<XTestDevice::Key> key = keysym ? device_->key_of(*keysym) : std::nullopt;
        if (!key) {
            qWarning("no key of the X server's keyboard gives Qt key 0x%x", qt_key);
            return;
        }
        // A character on the key's shifted level is typed with Shift held.
        if (key->shifted) modifiers |= Qt::ShiftModifier;
        hold(modifiers, key->keycode);
        // A key let go that is not down is pressed first, as a user must.
        if (!down && !keys_down_.count(key->keycode)) press_key(key->keycode, true);
        press_key(key->keycode, down);
    }

private:
    // Shows, raises and activates the window on the X server, as a user's
    // click on it would, before any input is sent to it.
    void make_active(QWidget& window) {
        const auto ready = [&window] {
            return window.isActiveWindow() && window.windowHandle() && window.windowHandle()->isExposed();
        };
        if (ready()) return;
        window.show();
        window.raise();
        window.activateWindow();
        QElapsedTimer waited;
        waited.start();
        while (!ready() && waited.elapsed() < kWaitMs) {
            device_->sync();
            QCoreApplication::processEvents();
            QThread::msleep(1);
        }
        if (!ready()) qWarning("the window %s did not become active", qPrintable(window.objectName()));
    }

    // Moves the pointer to `global` (Qt's screen coordinates) and waits for
    // the move to arrive, unless the pointer is there already.
    void move_to(QPoint global) {
        const QPoint root = global * qApp->devicePixelRatio();
        if (device_->pointer() == root) return;
        EventWait handled([global](const QEvent& e) {
            return e.type() == QEvent::MouseMove &&
                   static_cast<const QMouseEvent&>(e).globalPosition().toPoint() == global;
        });
        device_->move(root);
        send(handled, "pointer move");
    }

    // Holds exactly the modifier keys of `modifiers`; the key `except`, a
    // modifier key about to go down or up by itself, is left as it is.
    void hold(Qt::KeyboardModifiers modifiers, unsigned except = 0) {
        for (const ModifierKey& m : kModifierKeys) {
            const std::optional<XTestDevice::Key> key = device_->key_of(m.keysym);
            if (!key || key->keycode == except) continue;
            const bool wanted = modifiers.testFlag(m.modifier);
            if (wanted != static_cast<bool>(keys_down_.count(key->keycode))) press_key(key->keycode, wanted);
        }
    }

    void press_key(unsigned keycode, bool down) {
        const QEvent::Type type = down ? QEvent::KeyPress : QEvent::KeyRelease;
        EventWait handled([type, keycode](const QEvent& e) {
            return e.type() == type && static_cast<const QKeyEvent&>(e).nativeScanCode() == keycode;
        });
        device_->key(keycode, down);
        if (down) keys_down_.insert(keycode);
        else keys_down_.erase(keycode);
        send(handled, "key");
    }

    void send(EventWait& handled, const char* what) {
        device_->sync();
        if (!handled.wait()) qWarning("the X server's %s did not reach the program", what);
    }

    std::unique_ptr<XTestDevice> device_;
    std::set<unsigned> keys_down_;
};

}  // namespace

std::unique_ptr<InputPath> x_server_input() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    std::unique_ptr<XTestDevice> device = XTestDevice::open();
    if (!device) return nullptr;
    return std::make_unique<XServerInput>(std::move(device));
}

}  // namespace tools
