#include "demonstrator/engine/sinc_interpolation.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "demonstrator/engine/bearing_cells.h"

namespace demonstrator {

SincWindow sinc_window(int pointer) {
    const int lo = std::max(pointer - 5, 0);
    const int hi = std::min(pointer + 5, kCells - 1);
    int m0 = static_cast<int>(std::floor(pointer / 8.0)) - 3;
    if (m0 < 0) m0 = 0;
    const int m1 = std::min(m0 + 6, (kCells - 1) / 8);  // the last sample is cell 288
    return {lo, hi, m0, m1};
}

void sinc_sums(std::span<const float> outputs, float gain, const SincWindow& window, std::span<float> sums) {
    for (int n = window.lo; n <= window.hi; ++n) {
        float& sum = sums[static_cast<std::size_t>(n)];
        sum = 0;
        for (int m = window.m0; m <= window.m1; ++m) {
            const double x = (n / 8.001 - m) * 3.14;
            const double sample = outputs[static_cast<std::size_t>(8 * m)];
            // Before the first processing tick the divisor is still 0, and so
            // is every output: such a term adds nothing instead of 0/0.
            if (sample == 0) continue;
            sum = static_cast<float>(sum + (sample / gain * std::sin(x)) / (x + 0.00001));
        }
    }
}

}  // namespace demonstrator
