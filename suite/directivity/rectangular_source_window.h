#pragma once
#include "forms/form.h"

namespace suite {

// The rectangular or square source: its directivity index from the frequency,
// its width and its height. It draws nothing.
class RectangularSourceWindow : public forms::Form {
    Q_OBJECT
public:
    RectangularSourceWindow();

private:
    void calcologuad();
};

}  // namespace suite
