/*
 * Checks parse_leading_number over a table of inputs and at the limits of a double.
 */
#include <gtest/gtest.h>

#include <cfloat>

#include "common/number_reading.h"

namespace {

// One row: the input text and the value it must read as.
struct Reading {
    const char* text;
    double value;
};

class ParseLeadingNumber : public testing::TestWithParam<Reading> {};

TEST_P(ParseLeadingNumber, ReadsTheLongestLeadingNumber) {
    EXPECT_DOUBLE_EQ(common::parse_leading_number(GetParam().text), GetParam().value) << GetParam().text;
}

// The table shows blanks and line breaks skipped inside the number. A second point, a later sign
// or a comma ends it. e, E, d and D all start an exponent, and a bare exponent marker is ignored.
// Text with no digits, including a lone sign or point, reads as 0, and underflow reads as 0.
INSTANTIATE_TEST_SUITE_P(Table, ParseLeadingNumber,
                         testing::Values(Reading{"12.5", 12.5}, Reading{" 1 2", 12}, Reading{"+4", 4},
                                         Reading{"-.5", -0.5}, Reading{"1-2", 1}, Reading{"1.2.3", 1.2},
                                         Reading{"..5", 0}, Reading{"-", 0}, Reading{"", 0}, Reading{".", 0},
                                         Reading{"2,5", 2}, Reading{"1e3", 1000}, Reading{"1D2", 100},
                                         Reading{"2.5d-1", 0.25}, Reading{"1e", 1}, Reading{"1e+", 1},
                                         Reading{"\t3\n4", 34}, Reading{"abc", 0}, Reading{"&H10", 0},
                                         Reading{"5.", 5}, Reading{"1e-400", 0}));

TEST(ParseLeadingNumber, PastTheRangeOfADoubleReadsAsTheLargestFiniteOfItsSign) {
    // Overflow saturates at ±DBL_MAX rather than infinity, even for 400 nines with no exponent.
    EXPECT_EQ(common::parse_leading_number("1e999"), DBL_MAX);
    EXPECT_EQ(common::parse_leading_number("-9e99999"), -DBL_MAX);
    EXPECT_EQ(common::parse_leading_number(std::string(400, '9')), DBL_MAX);
}

}  // namespace
