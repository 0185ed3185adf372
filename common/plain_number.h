#pragma once
#include <string>

#include "common/decimal_separator.h"

namespace common {

// A value shown without a pattern: rounded to 15 significant digits (7 for a
// single-precision value), trailing zeros and a trailing separator dropped,
// "-" for negatives, no leading blank, the locale's decimal separator.
// Exponent form ("1E+20", "1E-05") from 15 whole digits up and below 0.0001.
std::string plain_number_text(double value, DecimalSeparator decimal_separator);
std::string plain_number_text(float value, DecimalSeparator decimal_separator);

}  // namespace common
