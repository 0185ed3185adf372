/*
 * Checks two small helpers. One looks up a row of a label and value table by exact text. The other
 * turns a double into a whole number, either rounding down or rounding halves to even, with NaN
 * giving 0 and out-of-range values saturating at INT_MAX or INT_MIN.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <array>
#include <climits>
#include <optional>

#include "common/choice.h"
#include "common/whole_numbers.h"

namespace {

constexpr std::array<common::ChoiceRow<double>, 3> kStates{{{"SS=0", -10.8}, {"SS=1", 0}, {"SS=2", 6.8}}};

TEST(SelectByExactText, MatchesOnlyTheExactText) {
    std::optional<double> d;
    common::select_by_exact_text("SS=2", kStates, d);
    EXPECT_EQ(d, 6.8);
    // Case, leading or trailing spaces, an absent label and empty text all miss, and a miss leaves
    // the target as it was, whether that is an empty optional or a plain double.
    for (const char* miss : {"ss=2", "SS=2 ", " SS=2", "SS=3", ""}) {
        std::optional<double> unset;
        common::select_by_exact_text(miss, kStates, unset);
        EXPECT_FALSE(unset.has_value()) << miss;
        double kept = 99;
        common::select_by_exact_text(miss, kStates, kept);
        EXPECT_EQ(kept, 99) << miss;
    }
}

TEST(WholeNumbers, WholePartGoesTowardMinusInfinity) {
    EXPECT_EQ(common::whole_part(17.99999), 17);
    EXPECT_EQ(common::whole_part(-0.5), -1);
    EXPECT_EQ(common::whole_part(-3), -3);
}

TEST(WholeNumbers, StoresRoundHalvesToEven) {
    EXPECT_EQ(common::store_rounded(2.5), 2);
    EXPECT_EQ(common::store_rounded(3.5), 4);
    EXPECT_EQ(common::store_rounded(-2.5), -2);
    EXPECT_EQ(common::store_rounded(2.6), 3);
    EXPECT_EQ(common::store_rounded(std::nan("")), 0);
    EXPECT_EQ(common::store_rounded(1e300), INT_MAX);
    EXPECT_EQ(common::store_rounded(-HUGE_VAL), INT_MIN);
}

}  // namespace
