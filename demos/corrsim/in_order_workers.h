#pragma once
#include <cstddef>
#include <functional>

namespace corrsim {

// Runs job(i) for every i in [0, n) on `workers` threads (0: one per core),
// which take the indices in ascending order. Each result is handed to
// deliver(i, result) on the calling thread, in index order, as soon as it
// and every result before it are done; the call returns after the last one.
// Jobs must be independent of one another.
void run_in_index_order(std::size_t n, unsigned workers, const std::function<double(std::size_t)>& job,
                        const std::function<void(std::size_t, double)>& deliver);

}  // namespace corrsim
