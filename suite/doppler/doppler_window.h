#pragma once
#include "forms/form.h"

namespace suite {

// The Doppler calculator: the shift for one operating frequency and speed,
// and the shift against frequency at that speed.
class DopplerWindow : public forms::Form {
    Q_OBJECT
public:
    DopplerWindow();
    void Form_Paint() override;

private:
    void calcoldopp();
};

}  // namespace suite
