#pragma once
#include "forms/form.h"

namespace suite {

// The suite's title window: its emblem opens the function selector.
class TitleWindow : public forms::Form {
    Q_OBJECT
public:
    TitleWindow();

private:
    void Picture2_Click();
};

}  // namespace suite
