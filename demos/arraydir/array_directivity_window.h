#pragma once
#include "forms/form.h"

namespace arraydir {

// The one window of the program: the directivity of a line base of 2 to 32
// hydrophones on a polar plot, beside a photograph of a base and a picture
// of one hydrophone joined to it by a red line.
class ArrayDirectivityWindow : public forms::Form {
    Q_OBJECT
public:
    ArrayDirectivityWindow();

    // Repaint: the frame with its rings, nothing else.
    void Form_Paint() override;

private:
    // "CALCOLO": clears, draws the frame, then the pattern of the base that
    // the list's text names (any other text: the pattern of 16).
    void Command1_Click();
};

}  // namespace arraydir
