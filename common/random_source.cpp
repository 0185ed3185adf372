#include "common/random_source.h"

#include <bit>
#include <chrono>

namespace common {
namespace {

// A bijective scramble of 64 bits (the finaliser of splitmix64).
std::uint64_t scramble(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
}

constexpr std::uint64_t kGolden = 0x9E3779B97F4A7C15u;

}  // namespace

float MixingGenerator::next() {
    state_ += kGolden;
    return static_cast<float>(scramble(state_) >> 40) * 0x1p-24f;
}

// The state goes through a bijection keyed by the seed, so distinct states
// stay distinct and a repeated seed moves the sequence on.
void MixingGenerator::mix_in(double seed) { state_ = scramble(state_ ^ scramble(std::bit_cast<std::uint64_t>(seed) + kGolden)); }

double SystemClock::seconds_since_midnight() {
    using namespace std::chrono;
    const auto now = system_clock::now().time_since_epoch();
    const auto whole = duration_cast<seconds>(now);
    if (whole.count() != cached_second_) {
        cached_second_ = static_cast<std::time_t>(whole.count());
        std::tm local{};
        localtime_r(&cached_second_, &local);
        cached_since_midnight_ = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec;
    }
    return cached_since_midnight_ + duration<double>(now - whole).count();
}

RandomSource platform_random() {
    static MixingGenerator generator;
    static SystemClock clock;
    return {generator, clock};
}

}  // namespace common
