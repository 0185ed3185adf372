#pragma once
#include "forms/form.h"

namespace suite {

// The selector of formula pages: eleven buttons, each opening one page.
class AlgorithmSelector : public forms::Form {
    Q_OBJECT
public:
    AlgorithmSelector();
};

}  // namespace suite
