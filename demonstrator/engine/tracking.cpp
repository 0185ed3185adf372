/*
 * Finds the cells within five of the pointed cell that survive a pairwise weight elimination.
 * Tracking walks the pointing bar through these cells.
 */
#include "demonstrator/engine/tracking.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "demonstrator/engine/bearing_cells.h"

namespace demonstrator {

std::vector<int> surviving_cells(std::span<const float> video, int pointed, bool damping) {
    const int lo = std::max(pointed - 5, 0);
    const int hi = std::min(pointed + 5, kCells - 1);
    // Zero-initialised over all cells, though only lo..hi are written or read.
    std::array<float, kCells> w{};
    auto at = [&w](int k) -> float& { return w[static_cast<std::size_t>(k)]; };
    for (int k = lo; k <= hi; ++k) at(k) = static_cast<float>(5 - static_cast<double>(video[static_cast<std::size_t>(k)]));
    for (int k = lo; k <= hi; ++k) {
        for (int j = lo; j <= hi; ++j) {
            // Since j runs over k itself, every positive weight is raised by 1 % at least once
            // when damping is on.
            if (at(k) == at(j) && damping) at(k) = static_cast<float>(at(k) * 1.01);
            // A zeroed weight can never beat a positive one later, so it stays out.
            if (at(k) < at(j)) at(k) = 0;
        }
    }
    std::vector<int> survivors;
    for (int k = lo; k <= hi; ++k)
        if (at(k) > 0) survivors.push_back(k);
    return survivors;
}

}  // namespace demonstrator
