#include "common/directivity_integral.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "common/stepped_loop.h"

// The integral is evaluated a thousand times a pattern, 3.1 million cosines
// in all, so its loop is written to run several terms at once. The wider
// instruction sets, where the processor has them, run the same operations in
// the same order with no fused multiply-add: every variant gives the same bits.
#if defined(__GNUC__) && defined(__x86_64__)
#define WIDEST_VECTORS __attribute__((target_clones("default", "avx2", "avx512f")))
#else
#define WIDEST_VECTORS
#endif

namespace common {
namespace {

// The abscissae as the stepped loop reaches them, and their sines.
struct Abscissae {
    std::vector<double> t, sin_t;
};

const Abscissae& abscissae() {
    static const Abscissae table = [] {
        Abscissae a;
        stepped_loop(0.0, 3.14, 0.001, [&a](double t) {
            a.t.push_back(t);
            a.sin_t.push_back(std::sin(t));
        });
        return a;
    }();
    return table;
}

double term(double cosine) { return 0.001 * ((1 / 3.14) * cosine); }

// Arguments up to this size reduce exactly enough for `cosine`.
constexpr double kCosineReach = 1.6e6;

// cos a for |a| < kCosineReach, branch-free so that a loop of them runs in
// vector registers. a = q·π/2 + r with q odd and |r| <= π/2, so cos a is
// ±sin r. π/2 is split into a part of 31 significant bits, whose product
// with q (below 2^21) is exact, and the double nearest the rest; what that
// leaves out of π/2, 3.5e-27, shifts r by less than 4e-21. sin r is its
// Taylor series to r^21, whose remainder stays below 2e-18 on |r| <= π/2.
inline double cosine(double a) {
    constexpr double round_to_whole = 0x1.8p52;  // adding it rounds to a whole number
    constexpr double inverse_pi = 0x1.45f306dc9c883p-2;
    const double shifted = (a * inverse_pi - 0.5) + round_to_whole;
    const double n = shifted - round_to_whole;  // a lies in [nπ, (n + 1)π]
    const double q = n * 2 + 1;
    const double r = (a - q * 0x1.921fb544p+0) - q * 0x1.0b4611a626331p-34;
    const double z = r * r;
    double p = -1.0 / 51090942171709440000.0;  // −1/21!
    p = p * z + 1.0 / 121645100408832000.0;
    p = p * z - 1.0 / 355687428096000.0;
    p = p * z + 1.0 / 1307674368000.0;
    p = p * z - 1.0 / 6227020800.0;
    p = p * z + 1.0 / 39916800.0;
    p = p * z - 1.0 / 362880.0;
    p = p * z + 1.0 / 5040.0;
    p = p * z - 1.0 / 120.0;
    p = p * z + 1.0 / 6.0;
    const double sin_r = r - (r * z) * p;
    // cos a = (−1)^(n+1)·sin r; the last bit of `shifted` is the parity of n.
    const std::uint64_t n_even = ~std::bit_cast<std::uint64_t>(shifted) & 1;
    return std::bit_cast<double>(std::bit_cast<std::uint64_t>(sin_r) ^ (n_even << 63));
}

// The terms in one vector loop, then their sum in the order of the
// abscissae, as the rectangle rule adds them.
WIDEST_VECTORS double sum_of_terms(const double* t, const double* sin_t, std::size_t n, double x) {
    const auto terms = std::make_unique_for_overwrite<double[]>(n);
    for (std::size_t k = 0; k < n; ++k) terms[k] = term(cosine(t[k] - x * sin_t[k]));
    double s = 0;
    for (std::size_t k = 0; k < n; ++k) s += terms[k];
    return s;
}

// Arguments past the reach of `cosine` (and NaN): the library cosine.
double sum_of_library_terms(const Abscissae& a, double x) {
    double s = 0;
    for (std::size_t k = 0; k < a.t.size(); ++k) s += term(std::cos(a.t[k] - x * a.sin_t[k]));
    return s;
}

}  // namespace

double j1_by_rectangles(double x) {
    const Abscissae& a = abscissae();
    // t − x·sin t stays within |x| + 3.14.
    if (std::abs(x) + 3.14 < kCosineReach) return sum_of_terms(a.t.data(), a.sin_t.data(), a.t.size(), x);
    return sum_of_library_terms(a, x);
}

}  // namespace common
