#pragma once
#include <vector>

namespace common {

// The error function of L >= 0 by left rectangles of width dx from x = 0:
// S = 2.718281828^(−(x²))·dx + S for every x of the accumulated steps with
// x <= L, then (2/√pi)·S with the caller's pi. The first rectangle stands at
// 0, so L = 0 gives 2·dx/√pi. Summing stops early once a term no longer
// changes S, since no later, smaller one can: the result is the same, and
// any L, even an infinite one, ends.
double erf_by_rectangles(double L, double dx, double pi);

// The running sums of the rule for one step dx, built once: every sum with
// that step adds the same terms in the same order from x = 0, so each is a
// prefix of this table and comes out bit for bit as summed directly.
class RectangleSums {
public:
    explicit RectangleSums(double dx);

    // S of erf_by_rectangles(L, dx, pi), before the factor 2/√pi.
    double sum_to(double L) const;
    // erf_by_rectangles(L, dx, pi).
    double erf(double L, double pi) const;

    // The table of a step, built on its first use and kept.
    static const RectangleSums& for_step(double dx);

private:
    std::vector<double> x_;    // the accumulated abscissae
    std::vector<double> sum_;  // the running sum up to and including each
};

// A caller's way of summing: its step and its value of pi, bound to the
// table of its step.
class RectangleRule {
public:
    RectangleRule(double dx, double pi) : sums_(&RectangleSums::for_step(dx)), pi_(pi) {}
    // erf_by_rectangles(L, dx, pi).
    double erf(double L) const { return sums_->erf(L, pi_); }

private:
    const RectangleSums* sums_;
    double pi_;
};

}  // namespace common
