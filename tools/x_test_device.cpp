/*
 * Wraps an Xlib display connection. open closes it again when the server lacks XTest; otherwise
 * the destructor closes it. move, button and key queue XTest fake events stamped CurrentTime,
 * which Xlib buffers until a flush. sync flushes them and waits until the server has processed
 * them. key_of maps a keysym to a keycode through the server's keyboard mapping.
 */
#include "tools/x_test_device.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace tools {

std::unique_ptr<XTestDevice> XTestDevice::open() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return nullptr;
    int event_base, error_base, major, minor;
    if (!XTestQueryExtension(display, &event_base, &error_base, &major, &minor)) {
        XCloseDisplay(display);
        return nullptr;
    }
    return std::make_unique<XTestDevice>(display);
}

XTestDevice::XTestDevice(Display* display) : display_(display) {}

XTestDevice::~XTestDevice() { XCloseDisplay(display_); }

QPoint XTestDevice::pointer() const {
    Window root, child;
    int root_x = 0, root_y = 0, x, y;
    unsigned mask;
    XQueryPointer(display_, DefaultRootWindow(display_), &root, &child, &root_x, &root_y, &x, &y, &mask);
    return {root_x, root_y};
}

// Screen -1 means the screen the pointer is on.
void XTestDevice::move(QPoint root) { XTestFakeMotionEvent(display_, -1, root.x(), root.y(), CurrentTime); }

void XTestDevice::button(int number, bool down) {
    XTestFakeButtonEvent(display_, static_cast<unsigned>(number), down, CurrentTime);
}

void XTestDevice::key(unsigned keycode, bool down) { XTestFakeKeyEvent(display_, keycode, down, CurrentTime); }

void XTestDevice::sync() { XSync(display_, False); }

std::optional<XTestDevice::Key> XTestDevice::key_of(unsigned long keysym) const {
    const KeyCode keycode = XKeysymToKeycode(display_, keysym);
    // Keycode 0 means no key of the keyboard gives the keysym.
    if (keycode == 0) return std::nullopt;
    // Shifted is set only when the keysym is missing from level 0 but found on level 1 of group 0.
    // A keysym on level 0 counts as plain.
    const bool plain = XkbKeycodeToKeysym(display_, keycode, 0, 0) == keysym;
    return Key{keycode, !plain && XkbKeycodeToKeysym(display_, keycode, 0, 1) == keysym};
}

}  // namespace tools
