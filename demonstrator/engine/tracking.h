#pragma once
#include <span>
#include <vector>

namespace demonstrator {

// The cells within five of the pointed cell that survive the tracking rule, in
// increasing order; tracking sets the pointing bar to each in turn, so the
// last one is where it ends.
//
// Each cell's weight is 5 − its display value (single precision). Then, for
// every cell k and every cell j of the window (j = k included), in order and
// on the weights as they stand at that moment: with damping, equal weights
// raise w(k) by 1 %; a w(k) below w(j) becomes 0. The cells left above 0
// survive. Without damping the last of the strongest cells survives among
// others; with damping the first of them outweighs the later ones.
std::vector<int> surviving_cells(std::span<const float> video, int pointed, bool damping);

}  // namespace demonstrator
