/*
 * Asks a window to close the way a window manager does. It opens its own connection from DISPLAY,
 * sends WM_PROTOCOLS with WM_DELETE_WINDOW, and then closes the connection.
 */
#include "tests/live/close_request.h"

#include <X11/Xlib.h>

namespace live {

bool send_close_request(unsigned long window) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return false;
    XEvent message{};
    message.xclient.type = ClientMessage;
    message.xclient.window = window;
    message.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    message.xclient.format = 32;
    message.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    message.xclient.data.l[1] = CurrentTime;
    // With an empty event mask, Xlib delivers the message to the client that created the window.
    XSendEvent(display, window, False, NoEventMask, &message);
    // Closing the display flushes the queued message, so it is sent before the function returns
    // true.
    XCloseDisplay(display);
    return true;
}

}  // namespace live
