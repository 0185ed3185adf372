#include "common/bit_pair_coincidence_table.h"

#include <bit>

namespace common {
namespace {

// The 4-bit field of w that starts at bit `from`, its bits in reverse order.
unsigned reversed_field(unsigned w, int from) {
    const unsigned field = (w >> from) & 15u;
    return ((field & 1u) << 3) | ((field & 2u) << 1) | ((field & 4u) >> 1) | ((field & 8u) >> 3);
}

}  // namespace

std::uint8_t bit_pair_coincidence(int table, unsigned word) {
    const int s = table / 2;
    const int g = 4 + table % 2;
    const unsigned lower = (word >> s) & 15u;
    // 15 minus the differing bits leaves the agreeing ones.
    return static_cast<std::uint8_t>(std::popcount(15u - (reversed_field(word, s + g) ^ lower)));
}

BitPairCoincidenceTables::BitPairCoincidenceTables() {
    std::size_t total = 0;
    for (int j = 0; j < kTables; ++j) {
        offsets_[static_cast<std::size_t>(j)] = total;
        total += size(j);
    }
    entries_.resize(total);
    for (int j = 0; j < kTables; ++j) {
        std::uint8_t* t = entries_.data() + offsets_[static_cast<std::size_t>(j)];
        for (unsigned w = 0; w < size(j); ++w) t[w] = bit_pair_coincidence(j, w);
    }
}

}  // namespace common
