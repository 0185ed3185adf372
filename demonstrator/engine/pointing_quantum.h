#pragma once

namespace demonstrator {

// The group of four cells (5°) the pointing bar points into, before and after
// its latest change; both 0 until the bar first changes.
class PointingQuantum {
public:
    // The bar's new value; true when it points into another quantum than
    // before, which turns the audio pointing mark grey.
    bool change(int value);

private:
    int quantoprecedente_ = 0;
    int quantoattuale_ = 0;
};

}  // namespace demonstrator
