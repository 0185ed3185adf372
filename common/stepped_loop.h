#pragma once
#include <cmath>
#include <type_traits>

namespace common {

// A loop with a fractional step: end and step are fixed once, the counter
// grows by repeated addition and the body runs while the counter has not
// passed the end. A counter that stops moving (a zero step, or a step lost
// beside a huge counter) or that is not finite ends the loop. A body that
// returns a bool ends the loop by returning false.
template <class Body>
void stepped_loop(double start, double end, double step, Body&& body) {
    for (double v = start; std::isfinite(v) && (step >= 0 ? v <= end : v >= end);) {
        if constexpr (std::is_same_v<std::invoke_result_t<Body&, double>, bool>) {
            if (!body(v)) break;
        } else {
            body(v);
        }
        const double next = v + step;
        if (next == v) break;
        v = next;
    }
}

}  // namespace common
