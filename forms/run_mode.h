#pragma once

namespace forms {

// How the live parts of the windows run, for the whole process.
// Live: timers tick by themselves and paced drawing shows at its pace.
// Driven (tests and the scripted driver): no timer fires by itself, a script
// ticks or advances them; every drawing pass runs whole; each window draws
// from a scripted random source and clock. Set it before any window exists.
enum class RunMode { Live, Driven };

void set_run_mode(RunMode mode);
RunMode run_mode();
inline bool driven() { return run_mode() == RunMode::Driven; }

}  // namespace forms

namespace forms {

// Work a window has left for the event loop: its first repaint, a flush of
// its drawing to the screen. Counted so that a script can wait for it.
void work_scheduled();
void work_done();
// Runs the event loop until no window has such work left, and lets windows
// closed meanwhile go.
void settle();

}  // namespace forms
