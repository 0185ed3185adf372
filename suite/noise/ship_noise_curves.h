#pragma once
#include "forms/form.h"

namespace suite {

// The reference curves of a ship's radiated noise against frequency, one per
// speed.
class ShipNoiseCurves : public forms::Form {
    Q_OBJECT
public:
    ShipNoiseCurves();
    void Form_Paint() override;
};

}  // namespace suite
