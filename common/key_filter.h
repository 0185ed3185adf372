#pragma once
#include <string_view>

namespace common {

// The two character sets of numeric entry fields.
inline constexpr std::string_view kSuiteDigits = "-+.0123456789";
inline constexpr std::string_view kCorrelationDigits = "0123456789.-";

// Passes a typed character (code 0 to 255) found in the field's set or
// Backspace; any other character becomes 0, which cancels it.
void numeric_key_filter(std::string_view accepted, int& key_ascii);

}  // namespace common
