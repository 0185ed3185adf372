#pragma once
#include <cstddef>
#include <functional>

namespace common {

// Runs body(i) for every i in [0, n) on the machine's cores and returns when
// all are done. For independent work inside one handler: each body writes
// only its own result, so the outcome is the same as running them in order.
void parallel_for(std::size_t n, const std::function<void(std::size_t)>& body);

}  // namespace common
