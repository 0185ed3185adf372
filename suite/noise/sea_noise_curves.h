#pragma once
#include "forms/form.h"

namespace suite {

// The reference curves of sea noise against frequency, one per sea state.
class SeaNoiseCurves : public forms::Form {
    Q_OBJECT
public:
    SeaNoiseCurves();
    void Form_Paint() override;
};

}  // namespace suite
