/*
 * Checks digit_pattern_format, which renders a number through a pattern of # and 0 placeholders,
 * using the separator it is given. Each table row runs twice, once with '.' and once with ','. As
 * the rows show, # prints no leading or trailing zero, a 0 after the point forces a digit, and
 * digits are never cut from the left. Leading spaces in the pattern are kept, and a minus sign
 * goes before them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "common/digit_pattern.h"

namespace {

using common::digit_pattern_format;

struct Row {
    const char* pattern;
    double value;
    const char* english;
};

class DigitPattern : public testing::TestWithParam<Row> {};

// The point of the expected text stands for the locale's separator: the same
// row must give a comma in an Italian locale.
TEST_P(DigitPattern, FormatsInBothLocales) {
    const Row& r = GetParam();
    EXPECT_EQ(digit_pattern_format(r.value, r.pattern, '.'), r.english) << r.pattern << " " << r.value;
    std::string italian = r.english;
    // Only the decimal point is swapped, since none of the expected texts contain a grouping
    // separator.
    for (char& c : italian)
        if (c == '.') c = ',';
    EXPECT_EQ(digit_pattern_format(r.value, r.pattern, ','), italian) << r.pattern << " " << r.value;
}

INSTANTIATE_TEST_SUITE_P(
    Table, DigitPattern,
    testing::Values(Row{"###.#", 45.19, "45.2"}, Row{"###.#", 12, "12."}, Row{"###.#", 0.25, ".3"},
                    Row{"###.#", 0, "."}, Row{"###.#", -3.14159, "-3.1"}, Row{"###.#", 12345.67, "12345.7"},
                    Row{"###.0", 45.19, "45.2"}, Row{"###.0", 12, "12.0"}, Row{"###.0", 0.25, ".3"},
                    Row{"###.0", 0, ".0"}, Row{"###.0", -3.14159, "-3.1"}, Row{"###.0", 12345.67, "12345.7"},
                    Row{"##.#", 45.19, "45.2"}, Row{"##.#", 12, "12."}, Row{"##.#", 0.25, ".3"}, Row{"##.#", 0, "."},
                    Row{"##.#", -3.14159, "-3.1"}, Row{"##.#", 12345.67, "12345.7"}, Row{"#####", 45.19, "45"},
                    Row{"#####", 12, "12"}, Row{"#####", 0.25, ""}, Row{"#####", 0, ""}, Row{"#####", -3.14159, "-3"},
                    Row{"#####", 12345.67, "12346"}, Row{"##.####", 45.19, "45.19"}, Row{"##.####", 12, "12."},
                    Row{"##.####", 0.25, ".25"}, Row{"##.####", 0, "."}, Row{"##.####", -3.14159, "-3.1416"},
                    Row{"##.####", 12345.67, "12345.67"}, Row{"   ##.##", 45.19, "   45.19"},
                    Row{"   ##.##", 12, "   12."}, Row{"   ##.##", 0.25, "   .25"}, Row{"   ##.##", 0, "   ."},
                    Row{"   ##.##", -3.14159, "-   3.14"}, Row{"   ##.##", 12345.67, "   12345.67"},
                    Row{"##.#####", 45.19, "45.19"}, Row{"##.#####", 12, "12."}, Row{"##.#####", 0.25, ".25"},
                    Row{"##.#####", 0, "."}, Row{"##.#####", -3.14159, "-3.14159"},
                    Row{"##.#####", 12345.67, "12345.67"},
                    // Halves away from zero on the 15-digit form; carries through nines.
                    Row{"#####", 0.4, ""}, Row{"#####", 104.3, "104"}, Row{"#####", 2.5, "3"},
                    Row{"#####", -2.5, "-3"}, Row{"###.#", 9.96, "10."}, Row{"###.0", 0.05, ".1"},
                    Row{"###.#", 1.15, "1.2"}, Row{"#####", 1e20, "100000000000000000000"},
                    // A negative value that rounds to zero carries no sign.
                    Row{"###.#", -0.04, "."}, Row{"#####", -0.4, ""}));

TEST(DigitPattern, UnsetFormatsAsZero) {
    // An unset value prints exactly as 0 would.
    EXPECT_EQ(digit_pattern_format(std::nullopt, "###.#", ','), ",");
    EXPECT_EQ(digit_pattern_format(std::nullopt, "#####", '.'), "");
}

TEST(DigitPattern, NonFiniteValuesNeverPrintNan) {
    EXPECT_EQ(digit_pattern_format(std::nan(""), "###.#", '.'), ".");
    // Infinity prints as the 309 digits of the largest double, with its first 15 significant
    // digits rounded.
    const std::string huge = digit_pattern_format(HUGE_VAL, "#####", '.');
    EXPECT_EQ(huge.size(), 309u);
    EXPECT_EQ(huge.substr(0, 15), "179769313486232");
}

}  // namespace
