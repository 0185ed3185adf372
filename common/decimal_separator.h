#pragma once
#include <string>

namespace common {

// The decimal separator of number texts: one whole Unicode character (the
// locale's, such as ',' or the Arabic U+066B), written out as UTF-8.
using DecimalSeparator = char32_t;

// Appends the separator to a UTF-8 text.
void append_separator(std::string& text, DecimalSeparator separator);

}  // namespace common
