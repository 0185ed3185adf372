#pragma once
#include "forms/input_hold.h"

namespace forms {

// The state of a surface's drawing pass (see Canvas::run_pass): whether one
// is running, whether it is paced (shown a step a display frame, the event
// loop running between steps), and whether it was ended early (its window
// closed). A pass is never entered twice.
class PacedPass {
public:
    // Primitives shown per step; 0 for none (the pass runs whole).
    void set_pace(int primitives_per_step) { pace_ = primitives_per_step; }
    int pace() const { return pace_; }

    // Starts a pass, paced if a pace is set and `may_pace`; false if one is
    // running already.
    bool begin(bool may_pace);
    void finish();
    // Ends the running pass early: no more steps.
    void end();

    bool running() const { return running_; }
    bool pacing() const { return pacing_; }
    bool ended() const { return ended_; }
    // What a pass still draws after it was ended is left out.
    bool leaves_out_drawing() const { return running_ && ended_; }

    // Between two steps: the event loop runs (the user's input included)
    // until `frame_ms` have passed or the pass is ended; drawing meanwhile
    // makes no step.
    void wait_for_next_step(int frame_ms);
    // For a pass that takes no input: the window system's other events
    // (exposure, a close) are taken now, and the user's input is held until
    // the pass has finished.
    void take_window_events();

private:
    int pace_ = 0;
    bool running_ = false, pacing_ = false, ended_ = false;
    InputHold input_held_;
};

}  // namespace forms
