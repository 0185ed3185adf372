#pragma once
#include "forms/form.h"

namespace suite {

// The function selector: thirteen buttons, each opening one window.
class FunctionSelector : public forms::Form {
    Q_OBJECT
public:
    FunctionSelector();
};

}  // namespace suite
