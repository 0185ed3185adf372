#pragma once
#include "forms/form.h"

namespace coherdemo {

// The one window of the program: three hydrophones and their traces, redrawn
// over and over by a 1 ms timer: the red reference, its blue coherent copy
// and its black incoherent copy, whose baselines the two scroll bars move.
class CoherentSignalsWindow : public forms::Form {
    Q_OBJECT
public:
    CoherentSignalsWindow();

    // Circles of the three traces shown per display frame: 55 samples of
    // each, so a pass of 4,990 samples is traced in 91 frames, about 1.5 s
    // at 60 frames a second.
    static constexpr int kTraceCirclesPerFrame = 55 * 3;

private:
    void Timer1_Timer();
    // Clears the window and draws the three traces, the scroll bars read
    // once; the pass is paced, so it is seen traced from left to right.
    void calcolo();
};

}  // namespace coherdemo
