/*
 * Computes the error function by left-rectangle sums. One walker adds the terms and serves both
 * the direct sum and a table of running sums; a later lookup takes a prefix of that table.
 * for_step keeps one table per step in a static map behind a mutex. Entries are never erased, so
 * the references it returns stay valid.
 */
#include "common/erf_by_rectangles.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>

#include "common/stepped_loop.h"

namespace common {
namespace {

// Visits the running sum after each rectangle whose left edge x <= L, while
// the terms still change it; visit(x, S) returns false to stop.
template <class Visit>
void for_each_running_sum(double L, double dx, Visit&& visit) {
    double s = 0;
    stepped_loop(0, L, dx, [&](double x) {
        const double next = std::pow(2.718281828, -(x * x)) * dx + s;
        // Once a term is too small to change the sum, the walk returns false and ends; this is how
        // an infinite L still ends.
        if (next == s) return false;
        s = next;
        return visit(x, s);
    });
}

double erf_factor(double pi) { return 2 / std::sqrt(pi); }

}  // namespace

double erf_by_rectangles(double L, double dx, double pi) {
    double s = 0;
    for_each_running_sum(L, dx, [&](double, double sum) {
        s = sum;
        return true;
    });
    return erf_factor(pi) * s;
}

RectangleSums::RectangleSums(double dx) {
    // An infinite L is possible because the walker stops as soon as the terms stop changing the
    // sum.
    for_each_running_sum(INFINITY, dx, [&](double x, double sum) {
        x_.push_back(x);
        sum_.push_back(sum);
        return true;
    });
}

double RectangleSums::sum_to(double L) const {
    // For a positive step the abscissae rise, so this counts those at or below L; an L below 0
    // counts none and gives a sum of 0.
    const auto taken = std::partition_point(x_.begin(), x_.end(), [&](double x) { return x <= L; }) - x_.begin();
    return taken == 0 ? 0 : sum_[taken - 1];
}

double RectangleSums::erf(double L, double pi) const { return erf_factor(pi) * sum_to(L); }

const RectangleSums& RectangleSums::for_step(double dx) {
    static std::mutex mutex;
    static std::map<double, std::unique_ptr<RectangleSums>> tables;
    const std::lock_guard lock(mutex);
    auto& table = tables[dx];
    if (!table) table = std::make_unique<RectangleSums>(dx);
    return *table;
}

}  // namespace common
