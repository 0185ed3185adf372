#include "common/parallel_for.h"

#include <algorithm>
#include <thread>
#include <vector>

namespace common {

void parallel_for(std::size_t n, const std::function<void(std::size_t)>& body) {
    if (n == 0) return;
    const std::size_t workers = std::min<std::size_t>({n, std::max(1u, std::thread::hardware_concurrency()), 8});
    // Each worker takes one run of neighbouring indices, so that no two
    // workers write into the same cache line.
    const auto share = [&](std::size_t w) {
        const std::size_t begin = n * w / workers, end = n * (w + 1) / workers;
        for (std::size_t i = begin; i < end; ++i) body(i);
    };
    std::vector<std::thread> helpers;
    for (std::size_t w = 1; w < workers; ++w) helpers.emplace_back(share, w);
    share(0);
    for (std::thread& t : helpers) t.join();
}

}  // namespace common
