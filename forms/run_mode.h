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
