/*
 * Checks the bit-pair coincidence tables, the sign clipping of a two-channel sample and the leaky
 * coincidence integrator. Each of the 16 tables compares four pairs of bits of a word, and the
 * test recomputes every entry by counting with kPairs. Table 0 reads bits 0 to 7 and has 256
 * entries; the other tables read bits up to 15 and have 65536.
 */
#include <gtest/gtest.h>

#include <array>
#include <utility>

#include "common/bit_pair_coincidence_table.h"
#include "common/coincidence_integrator.h"
#include "common/two_channel_clipped_sample.h"

namespace {

// The bit pairs each table compares.
constexpr std::array<std::array<std::pair<int, int>, 4>, 16> kPairs{{
    {{{0, 7}, {1, 6}, {2, 5}, {3, 4}}},     {{{0, 8}, {1, 7}, {2, 6}, {3, 5}}},
    {{{1, 8}, {2, 7}, {3, 6}, {4, 5}}},     {{{1, 9}, {2, 8}, {3, 7}, {4, 6}}},
    {{{2, 9}, {3, 8}, {4, 7}, {5, 6}}},     {{{2, 10}, {3, 9}, {4, 8}, {5, 7}}},
    {{{3, 10}, {4, 9}, {5, 8}, {6, 7}}},    {{{3, 11}, {4, 10}, {5, 9}, {6, 8}}},
    {{{4, 11}, {5, 10}, {6, 9}, {7, 8}}},   {{{4, 12}, {5, 11}, {6, 10}, {7, 9}}},
    {{{5, 12}, {6, 11}, {7, 10}, {8, 9}}},  {{{5, 13}, {6, 12}, {7, 11}, {8, 10}}},
    {{{6, 13}, {7, 12}, {8, 11}, {9, 10}}}, {{{6, 14}, {7, 13}, {8, 12}, {9, 11}}},
    {{{7, 14}, {8, 13}, {9, 12}, {10, 11}}}, {{{7, 15}, {8, 14}, {9, 13}, {10, 12}}},
}};

// Counts how many of the table's four bit pairs hold equal bits in w. For table 0 and w = 1, pair
// (0,7) differs and the other three agree, which gives 3.
int agreeing_pairs(int table, unsigned w) {
    int n = 0;
    for (const auto& [a, b] : kPairs[static_cast<std::size_t>(table)]) n += ((w >> a) & 1u) == ((w >> b) & 1u);
    return n;
}

TEST(BitPairCoincidenceTable, EveryEntryCountsTheAgreeingPairsOfItsTable) {
    const common::BitPairCoincidenceTables tables;
    for (int j = 0; j < 16; ++j) {
        // The table size covers every word up to the highest bit the table reads.
        ASSERT_EQ(common::BitPairCoincidenceTables::size(j), j == 0 ? 256u : 65536u);
        for (unsigned w = 0; w < common::BitPairCoincidenceTables::size(j); ++w)
            ASSERT_EQ(tables.table(j)[w], agreeing_pairs(j, w)) << "table " << j << " word " << w;
    }
}

TEST(BitPairCoincidenceTable, WorkedEntries) {
    EXPECT_EQ(common::bit_pair_coincidence(0, 129), 4);  // bits 0 and 7 set: all four pairs agree
    EXPECT_EQ(common::bit_pair_coincidence(0, 1), 3);
    for (int j = 0; j < 16; ++j) EXPECT_EQ(common::bit_pair_coincidence(j, 0), 4) << j;
    // Table 1 ignores bit 4.
    EXPECT_EQ(common::bit_pair_coincidence(1, 16), common::bit_pair_coincidence(1, 0));
    // The pictured rows of table 0: i(7) = 1, i(23) = 0, i(24) = 4.
    EXPECT_EQ(common::bit_pair_coincidence(0, 7), 1);
    EXPECT_EQ(common::bit_pair_coincidence(0, 23), 0);
    EXPECT_EQ(common::bit_pair_coincidence(0, 24), 4);
}

TEST(TwoChannelClippedSample, SignBitsAndTheirAgreement) {
    struct Case {
        double amplitude, e1, e2, z;
        int bit1, bit2, agreement;
    };
    // Each channel's bit is 1 only when the common signal z, weighted by the amplitude, plus that
    // channel's noise comes out above 0, and agreement is 1 when the two bits match. With
    // amplitude 10 and z = 0.1, the signal outweighs noise of ±0.25, so both bits follow the sign
    // of z.
    constexpr std::array<Case, 6> cases{{
        {1, 0.25, -0.25, 0, 1, 0, 0},
        {1, 0.25, 0.25, 0, 1, 1, 1},
        {1, -0.25, -0.25, 0, 0, 0, 1},
        {10, 0.25, -0.25, 0.1, 1, 1, 1},   // the common signal outweighs the noise
        {10, 0.25, -0.25, -0.1, 0, 0, 1},
        {1, 0, 0.5, -0.5, 0, 0, 1},        // exactly 0 clips to 0
    }};
    for (const Case& c : cases) {
        const common::ClippedSample s = common::two_channel_clipped_sample(c.amplitude, c.e1, c.e2, c.z);
        EXPECT_EQ(s.bit1, c.bit1) << c.e1 << ' ' << c.z;
        EXPECT_EQ(s.bit2, c.bit2) << c.e2 << ' ' << c.z;
        EXPECT_EQ(s.agreement, c.agreement) << c.e1 << ' ' << c.e2 << ' ' << c.z;
    }
    // Both values fit 10^(x/20): 20 gives 10 and −20 gives 0.1.
    EXPECT_EQ(common::signal_amplitude(20), 10);
    EXPECT_DOUBLE_EQ(common::signal_amplitude(-20), 0.1);
}

TEST(CoincidenceIntegrator, LeaksByTheCoefficientAndAddsTheInput) {
    // A coefficient of 0 drops the previous sum completely.
    EXPECT_EQ(common::coincidence_integrator(0, 0, 3), 3);  // no set yet: the last input alone
    EXPECT_EQ(common::coincidence_integrator(1400, 0.9985714, 2), 1400 * 0.9985714 + 2);
}

}  // namespace
