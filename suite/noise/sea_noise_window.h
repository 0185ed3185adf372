#pragma once
#include "forms/form.h"

namespace suite {

// The sea-noise calculator: the spectrum level of sea noise for one
// frequency and one sea state.
class SeaNoiseWindow : public forms::Form {
    Q_OBJECT
public:
    SeaNoiseWindow();

private:
    void calcolomare();
};

}  // namespace suite
