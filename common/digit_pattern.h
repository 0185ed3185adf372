#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "common/decimal_separator.h"

namespace common {

// A result that no statement of a computation assigned.
using Result = std::optional<double>;

// Writes a result through a digit pattern: "#" prints a significant digit,
// "0" always prints one, "." prints the locale's decimal separator, any other
// character prints as it stands. The value is rounded to the pattern's
// decimals on its 15-digit decimal form, halves away from zero. An unset
// result formats as 0; a value that rounds to zero carries no minus sign.
std::string digit_pattern_format(Result value, std::string_view pattern, DecimalSeparator decimal_separator);

}  // namespace common
