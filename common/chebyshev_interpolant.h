#pragma once
#include <functional>
#include <vector>

namespace common {

// A smooth function on [centre − half_width, centre + half_width] through its
// values at the n Chebyshev points (the zeros of T_n), evaluated by
// Clenshaw's recurrence. Its error is about the first coefficient left out.
class ChebyshevInterpolant {
public:
    ChebyshevInterpolant(double centre, double half_width, int n, const std::function<double(double)>& f);
    double operator()(double x) const;

private:
    double centre_, half_width_;
    std::vector<double> coefficients_;
};

}  // namespace common
