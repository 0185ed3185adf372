#pragma once
#include "forms/form.h"

namespace suite {

// The distance of an active target measured through one reflection from the
// bottom, for one depth and depression angle, and the distance against the
// angle at that depth.
class ReflectionDistanceWindow : public forms::Form {
    Q_OBJECT
public:
    ReflectionDistanceWindow();
    void Form_Paint() override;

private:
    void calcolodist();
};

}  // namespace suite
