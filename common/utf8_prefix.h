#pragma once
#include <string>
#include <string_view>

namespace common {

// The first `characters` characters of a UTF-8 text, never cutting one.
inline std::string utf8_prefix(std::string_view text, std::size_t characters) {
    std::size_t end = 0;
    for (std::size_t taken = 0; end < text.size() && taken < characters; ++taken) {
        ++end;
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
    }
    return std::string(text.substr(0, end));
}

}  // namespace common
