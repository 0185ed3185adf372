/*
 * Spreads independent jobs over worker threads and hands their results back in index order on the
 * calling thread. Workers take indices from a shared atomic counter and publish each result with a
 * done flag under one mutex, then notify a condition variable. The caller waits on it for the next
 * index in timed slices and runs while_waiting between them.
 */
#include "demos/corrsim/in_order_workers.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace corrsim {

unsigned usable_cores() {
    cpu_set_t set;
    // The affinity mask counts only the cores this process may use. If it cannot be read, the
    // hardware thread count is used instead; that count may be 0, so it is floored at 1.
    if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
    return std::max(1u, std::thread::hardware_concurrency());
}

void run_in_index_order(std::size_t n, unsigned workers, const std::function<double(std::size_t)>& job,
                        const std::function<bool(std::size_t, double)>& deliver,
                        const std::function<bool()>& while_waiting, std::chrono::milliseconds waiting_call) {
    if (workers == 0) workers = usable_cores();
    std::vector<double> results(n);
    std::vector<bool> done(n, false);
    std::mutex mutex;
    std::condition_variable finished;
    std::atomic<std::size_t> next{0};
    std::atomic<bool> stopping{false};

    const auto work = [&] {
        for (std::size_t i; !stopping && (i = next++) < n;) {
            const double result = job(i);
            {
                const std::lock_guard lock(mutex);
                results[i] = result;
                done[i] = true;
            }
            finished.notify_all();
        }
    };
    std::vector<std::jthread> threads;
    for (unsigned w = 0; w < std::min<std::size_t>(workers, n); ++w) threads.emplace_back(work);
    // However the deliveries end, the workers take no further index and are
    // joined before the results go out of scope.
    struct StopOnExit {
        std::atomic<bool>& stopping;
        // This object is declared after threads, so its destructor runs before the jthreads'
        // destructors join them. Without that order, the workers would finish every remaining
        // index before an early return could complete.
        ~StopOnExit() { stopping = true; }
    } stop_on_exit{stopping};

    for (std::size_t i = 0; i < n; ++i) {
        double result;
        {
            std::unique_lock lock(mutex);
            while (!finished.wait_for(lock, waiting_call, [&] { return done[i]; })) {
                if (!while_waiting) continue;
                lock.unlock();
                if (!while_waiting()) return;
                lock.lock();
            }
            result = results[i];
        }
        if (!deliver(i, result)) return;
    }
}

}  // namespace corrsim
