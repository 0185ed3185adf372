#pragma once
#include "forms/form.h"

namespace suite {

// The propagation-loss calculator: the spreading and absorption losses over
// one path for a frequency, a range and a propagation law. "Grafici" opens
// the reference curves.
class PropagationWindow : public forms::Form {
    Q_OBJECT
public:
    PropagationWindow();

private:
    void calcoloatt();
};

}  // namespace suite
