/*
 * Lays tap outputs onto display cells in order: taps placed, end tapers scaled from the first and
 * last taps, then a linear fill between each pair of neighbouring taps.
 */
#include "common/tap_interpolation.h"

#include <cassert>
#include <cstddef>

namespace common {

void tap_interpolation(std::span<const float> taps, int factor, std::span<const double> left_taper,
                       std::span<const double> right_taper, std::span<float> cells) {
    const std::size_t step = static_cast<std::size_t>(factor);
    const std::size_t first = left_taper.size();
    // This is the cell of the last tap. With 3 taps, factor 4 and a left taper of 2, the taps land
    // on cells 2, 6 and 10.
    const std::size_t last = first + step * (taps.size() - 1);
    assert(!taps.empty() && factor > 0 && cells.size() == last + 1 + right_taper.size());

    // The tapers and the fill read these placed values, so placement must come first.
    for (std::size_t k = 0; k < taps.size(); ++k) cells[first + step * k] = taps[k];
    for (std::size_t i = 0; i < first; ++i) cells[i] = static_cast<float>(cells[first] * left_taper[i]);
    for (std::size_t i = 0; i < right_taper.size(); ++i)
        cells[last + 1 + i] = static_cast<float>(cells[last] * right_taper[i]);
    for (std::size_t t = first; t < last; t += step) {
        const double from = cells[t], to = cells[t + step];
        for (std::size_t j = 1; j < step; ++j)
            cells[t + j] = static_cast<float>(from + (to - from) * static_cast<double>(j) / factor);
    }
}

}  // namespace common
