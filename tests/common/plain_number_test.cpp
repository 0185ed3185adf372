/*
 * Checks plain_number_text. Doubles get fifteen significant digits and floats seven, with the
 * separator given. Exponent form with two-digit exponents applies below 1e-4 and from 1e15 up.
 * Non-finite inputs still print numbers.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "common/plain_number.h"

namespace {

using common::plain_number_text;

TEST(PlainNumber, FifteenSignificantDigitsWithTheLocaleSeparator) {
    EXPECT_EQ(plain_number_text(5.999999999999995, ','), "5,99999999999999");
    // Rounding to fifteen digits carries 0.9999999999999999 up to a bare 1, with no separator.
    EXPECT_EQ(plain_number_text(0.9999999999999999, ','), "1");
    EXPECT_EQ(plain_number_text(17.0, '.'), "17");
    EXPECT_EQ(plain_number_text(-2.5, ','), "-2,5");
    EXPECT_EQ(plain_number_text(0.1 + 0.2, '.'), "0.3");
    EXPECT_EQ(plain_number_text(0.0, '.'), "0");
    EXPECT_EQ(plain_number_text(0.0001, '.'), "0.0001");
    EXPECT_EQ(plain_number_text(0.00001, '.'), "1E-05");
    EXPECT_EQ(plain_number_text(123456789012345.0, '.'), "123456789012345");
    EXPECT_EQ(plain_number_text(1e15, '.'), "1E+15");
    EXPECT_EQ(plain_number_text(-1.5e20, ','), "-1,5E+20");
}

TEST(PlainNumber, SinglePrecisionShowsSevenDigits) {
    EXPECT_EQ(plain_number_text(0.1f, '.'), "0.1");
    EXPECT_EQ(plain_number_text(1.0f / 3.0f, ','), "0,3333333");
}

TEST(PlainNumber, NonFiniteValuesNeverPrintNan) {
    EXPECT_EQ(plain_number_text(std::nan(""), '.'), "0");
    // NaN prints as 0 and negative infinity as the most negative finite double.
    EXPECT_EQ(plain_number_text(-HUGE_VAL, '.'), "-1.79769313486232E+308");
}

}  // namespace
