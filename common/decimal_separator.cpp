/*
 * Encodes one Unicode code point as UTF-8 and appends its bytes to a text, using one to four bytes
 * depending on how large the code point is.
 */
#include "common/decimal_separator.h"

namespace common {

void append_separator(std::string& text, DecimalSeparator c) {
    const auto byte = [&text](char32_t b) { text += static_cast<char>(b); };
    // Each branch writes a lead byte that marks the length, then six bits per continuation byte;
    // for example U+066B is below 0x800, so it becomes 0xD9 0xAB.
    if (c < 0x80) {
        byte(c);
    } else if (c < 0x800) {
        byte(0xC0 | (c >> 6));
        byte(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        byte(0xE0 | (c >> 12));
        byte(0x80 | ((c >> 6) & 0x3F));
        byte(0x80 | (c & 0x3F));
    } else {
        byte(0xF0 | (c >> 18));
        byte(0x80 | ((c >> 12) & 0x3F));
        byte(0x80 | ((c >> 6) & 0x3F));
        byte(0x80 | (c & 0x3F));
    }
}

}  // namespace common
