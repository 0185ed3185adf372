#pragma once
#include "suite/directivity/pattern_window.h"

namespace suite {

// The circular transducer: beam pattern, beamwidths and directivity index of
// a circular piston from the frequency and its diameter.
class CircularTransducerWindow : public PatternWindow {
    Q_OBJECT
public:
    CircularTransducerWindow();

private:
    void dircalc() override;
};

}  // namespace suite
