#pragma once
#include "forms/form.h"

namespace suite {

// The ship-noise calculator: the radiated spectrum level of a ship for one
// frequency and one speed.
class ShipNoiseWindow : public forms::Form {
    Q_OBJECT
public:
    ShipNoiseWindow();

private:
    void calcoloct();
};

}  // namespace suite
