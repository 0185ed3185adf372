#pragma once
#include "forms/form.h"

namespace suite {

// Reference curves of the propagation loss: spreading loss against range for
// both laws, and Thorp's absorption against frequency. The figure depends on
// no input and is drawn whole on every repaint.
class PropagationCurves : public forms::Form {
    Q_OBJECT
public:
    PropagationCurves();

protected:
    void Form_Paint() override;
};

}  // namespace suite
