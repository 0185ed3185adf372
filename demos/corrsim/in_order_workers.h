#pragma once
#include <chrono>
#include <cstddef>
#include <functional>

namespace corrsim {

// The cores this process may run on (its affinity), at least 1.
unsigned usable_cores();

// Runs job(i) for every i in [0, n) on `workers` threads (0: one per usable
// core), which take the indices in ascending order. Each result is handed to
// deliver(i, result) on the calling thread, in index order, as soon as it
// and every result before it are done; deliver returns whether to go on.
// While the calling thread waits for the next result, while_waiting (if
// given) runs there at least every `waiting_call`, and returns whether to go
// on too. The call returns after the last delivery, or once a delivery or
// while_waiting has said stop (or thrown) and the jobs under way have ended;
// no further job starts. Jobs must be independent of one another.
void run_in_index_order(std::size_t n, unsigned workers, const std::function<double(std::size_t)>& job,
                        const std::function<bool(std::size_t, double)>& deliver,
                        const std::function<bool()>& while_waiting = {},
                        std::chrono::milliseconds waiting_call = std::chrono::milliseconds(10));

}  // namespace corrsim
