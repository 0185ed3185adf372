#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "common/digit_pattern.h"
#include "common/number_reading.h"
#include "common/plain_number.h"

namespace {

// Runs with the C library's number locale set to Italian, as a program
// started on an Italian machine has it, and puts the C locale back after.
class ItalianSystemLocale : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(std::setlocale(LC_ALL, "it_IT.UTF-8"), nullptr) << "the it_IT.UTF-8 locale is not installed";
    }
    void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

TEST_F(ItalianSystemLocale, PatternsKeepTheirDigitsAndRounding) {
    EXPECT_EQ(common::digit_pattern_format(45.19, "###.#", ','), "45,2");
    EXPECT_EQ(common::digit_pattern_format(44.2, "###.#", ','), "44,2");
    EXPECT_EQ(common::digit_pattern_format(2.5, "#####", ','), "3");
    EXPECT_EQ(common::digit_pattern_format(0.05, "###.0", ','), ",1");
    EXPECT_EQ(common::digit_pattern_format(114.3, "#####", '.'), "114");
    EXPECT_EQ(common::digit_pattern_format(-3.14159, "   ##.##", ','), "-   3,14");
}

TEST_F(ItalianSystemLocale, PlainTextKeepsItsDigits) {
    EXPECT_EQ(common::plain_number_text(5.999999999999995, ','), "5,99999999999999");
    EXPECT_EQ(common::plain_number_text(0.00001, ','), "1E-05");
    EXPECT_EQ(common::plain_number_text(-1.5e20, ','), "-1,5E+20");
    EXPECT_EQ(common::plain_number_text(1.0f / 3.0f, ','), "0,3333333");
}

TEST_F(ItalianSystemLocale, ReadingTakesOnlyThePoint) {
    EXPECT_EQ(common::parse_leading_number("45.19"), 45.19);
    EXPECT_EQ(common::parse_leading_number("45,19"), 45.0);
}

// A separator outside Latin-1 is written whole, never cut to one byte.
TEST(DecimalSeparator, AnyUnicodeSeparatorIsWrittenWhole) {
    EXPECT_EQ(common::digit_pattern_format(44.2, "###.#", U'\u066B'), "44\u066B2");
    EXPECT_EQ(common::plain_number_text(2.5, U'\u066B'), "2\u066B5");
    EXPECT_EQ(common::digit_pattern_format(1.5, "##.#", U'\U0001D7CE'), "1\U0001D7CE5");
}

}  // namespace
