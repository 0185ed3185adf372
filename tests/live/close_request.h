#pragma once

namespace live {

// Asks a top-level window to close as a window manager does when its title
// bar's close button is pressed: a WM_DELETE_WINDOW message sent to the
// window from a connection of its own to the X server named by DISPLAY.
// Returns false when the server cannot be reached.
bool send_close_request(unsigned long window);

}  // namespace live
