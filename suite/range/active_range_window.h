#pragma once
#include "forms/form.h"

namespace suite {

// The active sonar's detection range under normal propagation, from the
// two-way loss to the target and back.
class ActiveRangeWindow : public forms::Form {
    Q_OBJECT
public:
    ActiveRangeWindow();

protected:
    void Form_Paint() override;

private:
    void calcoloattivo();
};

}  // namespace suite
