#pragma once
#include <string_view>

namespace common {

// Reads the longest leading decimal number of a field's text. Blanks, tabs and
// line feeds are ignored wherever they stand; "." is the only decimal point;
// the exponent letter may be E, e, D or d. Nothing taken reads as 0, and a
// number past the range of a double reads as the largest finite double of its
// sign.
double parse_leading_number(std::string_view text);

}  // namespace common
