/*
 * Approximates f by a Chebyshev series. The constructor samples f at the n Chebyshev nodes and
 * turns the samples into coefficients with a cosine sum. operator() maps x to u in [−1, 1] and
 * sums the series by Clenshaw's recurrence.
 */
#include "common/chebyshev_interpolant.h"

#include <cmath>
#include <numbers>

namespace common {

ChebyshevInterpolant::ChebyshevInterpolant(double centre, double half_width, int n,
                                           const std::function<double(double)>& f)
    : centre_(centre), half_width_(half_width), coefficients_(n, 0.0) {
    // cos(π·i/(2n)) for every i that k·(2j + 1) reaches modulo 4n.
    std::vector<double> cosines(4 * n);
    for (int i = 0; i < 4 * n; ++i) cosines[i] = std::cos(std::numbers::pi * i / (2 * n));
    std::vector<double> values(n);
    for (int j = 0; j < n; ++j) values[j] = f(centre + half_width * cosines[2 * j + 1]);
    for (int k = 0; k < n; ++k) {
        double sum = 0;
        // The index k·(2j+1) wraps modulo 4n because the cosine repeats every 4n steps. For n = 4,
        // k = 3, j = 2: 15 → cos(15π/8).
        for (int j = 0; j < n; ++j) sum += values[j] * cosines[(k * (2 * j + 1)) % (4 * n)];
        coefficients_[k] = (k == 0 ? 1.0 : 2.0) * sum / n;
    }
}

double ChebyshevInterpolant::operator()(double x) const {
    const double u = (x - centre_) / half_width_;
    double b1 = 0, b2 = 0;
    // Runs k from n − 1 down to 1. The final step uses u rather than 2u and adds c0 once.
    for (std::size_t k = coefficients_.size(); k-- > 1;) {
        const double b0 = 2 * u * b1 - b2 + coefficients_[k];
        b2 = b1;
        b1 = b0;
    }
    return u * b1 - b2 + coefficients_[0];
}

}  // namespace common
