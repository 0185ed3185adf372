#pragma once
#include "forms/run_mode.h"

// The windows of one test run live (timers tick, passes are paced); the
// driven mode of every other test comes back after it.
class LiveMode {
public:
    LiveMode() { forms::set_run_mode(forms::RunMode::Live); }
    ~LiveMode() { forms::set_run_mode(forms::RunMode::Driven); }
    LiveMode(const LiveMode&) = delete;
    LiveMode& operator=(const LiveMode&) = delete;
};
