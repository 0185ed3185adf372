#pragma once
#include <span>

namespace demonstrator {

// The cells and beam samples of the sinc interpolation around a pointer:
// cells lo..hi within five of it (inside 0..288), samples m0..m1 (cells 8·m)
// from Int(pointer/8) − 3, seven of them, fewer at the right edge.
struct SincWindow {
    int lo, hi, m0, m1;
};
SincWindow sinc_window(int pointer);

// The sinc sums of the window's cells from the outputs per cell and the video
// gain divisor: for each sample m, x = (n/8.001 − m)·3.14 and the sum grows by
// (output(8·m)/G·sin x)/(x + 0.00001), rounded to single precision after each
// term; a zero output adds nothing. Cells outside the window keep their sums.
void sinc_sums(std::span<const float> outputs, float gain, const SincWindow& window, std::span<float> sums);

}  // namespace demonstrator
