#pragma once

namespace common {

// One step of the leaky (RC) integrator of coincidences: acc·coefficient +
// input, formed in double precision. The caller stores the result in its
// integrator's own precision.
constexpr double coincidence_integrator(double acc, double coefficient, double input) {
    return acc * coefficient + input;
}

}  // namespace common
