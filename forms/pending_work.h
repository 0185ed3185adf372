#pragma once

namespace forms {

// Work a window has left for the event loop: its first repaint, a flush of
// its drawing to the screen. Counted so that a script can wait for it.
void work_scheduled();
void work_done();
// Runs the event loop until no window has such work left, and lets windows
// closed meanwhile go.
void settle();

}  // namespace forms
