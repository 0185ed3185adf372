#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace common {

// The number of agreeing bit pairs (0 to 4) that table j gives for the word w.
// With s = j/2 and g = 4 + j mod 2, the 4-bit field of w starting at bit s is
// compared with the 4-bit field starting at bit s + g read backwards: bit
// s + m against bit s + g + 3 − m for m = 0 to 3. Table 0 pairs (0,7) (1,6)
// (2,5) (3,4); table 15 pairs (7,15) (8,14) (9,13) (10,12).
std::uint8_t bit_pair_coincidence(int table, unsigned word);

// The sixteen coincidence tables, worked out once: table 0 for the words 0 to
// 255, tables 1 to 15 for 0 to 65535, so that a correlator's input is one
// look-up per sample.
class BitPairCoincidenceTables {
public:
    static constexpr int kTables = 16;

    BitPairCoincidenceTables();

    // The entries of one table, indexed by the word.
    const std::uint8_t* table(int j) const { return entries_.data() + offsets_[static_cast<std::size_t>(j)]; }
    // How many words table j covers: 256 for table 0, 65536 for the others.
    static constexpr std::size_t size(int j) { return j == 0 ? 256 : 65536; }

private:
    std::vector<std::uint8_t> entries_;
    std::array<std::size_t, kTables> offsets_{};
};

}  // namespace common
