#pragma once
#include <cstdint>
#include <memory>

#include "forms/form.h"

namespace beamdemo {

// The second window: the fan of 36 preformed beams that covers every
// bearing at once, grown together at each "Avvio", beside a printed table
// of coincidence counts; "indietro" brings the pointing window back.
class PreformedBeamsWindow : public forms::Form {
    Q_OBJECT
public:
    PreformedBeamsWindow();

    // Circles of the fan shown per display frame while it grows: 200
    // samples of the 36 beams, so the 18,000 samples take 90 frames, about
    // 1.5 s at 60 frames a second.
    static constexpr int kFanCirclesPerFrame = 200 * 36;

private:
    // "Avvio": the frame with its rings at once, then the fan growing, the
    // axes last; nothing is cleared. A press while the fan grows adds nothing.
    void Command1_Click();
    void Label1_Click();

    // Held so that the pointing direction outlives the pointing window
    // while this one is open.
    std::shared_ptr<std::int64_t> direzione_;
};

}  // namespace beamdemo
