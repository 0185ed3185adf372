/*
 * Checks that numeric_key_filter leaves a key code unchanged when it is in the given character set
 * or is backspace (8), and sets it to 0 otherwise.
 */
#include <gtest/gtest.h>

#include "common/key_filter.h"

namespace {

int filtered(std::string_view set, int key) {
    common::numeric_key_filter(set, key);
    return key;
}

TEST(NumericKeyFilter, PassesTheSetAndBackspace) {
    for (char c : std::string_view("-+.0123456789")) EXPECT_EQ(filtered(common::kSuiteDigits, c), c);
    for (char c : std::string_view("0123456789.-")) EXPECT_EQ(filtered(common::kCorrelationDigits, c), c);
    EXPECT_EQ(filtered(common::kSuiteDigits, 8), 8);
    EXPECT_EQ(filtered(common::kCorrelationDigits, 8), 8);
}

TEST(NumericKeyFilter, CancelsEverythingElse) {
    // Exponent letters, the comma, the space, control codes, 255 and 0 itself all end up 0.
    for (int key : {int{'a'}, int{'E'}, int{'e'}, int{'d'}, int{','}, int{' '}, 13, 22, 3, 24, 26, 255, 0})
        EXPECT_EQ(filtered(common::kSuiteDigits, key), 0) << key;
    // '+' is accepted by kSuiteDigits but not by kCorrelationDigits.
    EXPECT_EQ(filtered(common::kCorrelationDigits, '+'), 0);
}

}  // namespace
