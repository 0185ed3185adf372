#pragma once
#include "suite/directivity/pattern_window.h"

namespace suite {

// The line base: beam pattern, beamwidths and directivity index of a
// continuous line from the frequency and its length.
class LineBaseWindow : public PatternWindow {
    Q_OBJECT
public:
    LineBaseWindow();

private:
    void dircalc() override;
};

}  // namespace suite
