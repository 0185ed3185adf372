/*
 * Reads a number from a field. It drops blanks, takes the longest leading number text, and
 * converts it in the C locale so that "." is the decimal point whatever the process locale. An
 * overflow is clamped to the largest finite double of its sign.
 */
#include "common/number_reading.h"

#include <cctype>
#include <cfloat>
#include <cmath>
#include <locale.h>
#include <stdlib.h>
#include <string>

namespace common {
namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The longest prefix of `s` that forms a number, with the exponent letter
// normalised to 'e' so that the C library reads it.
std::string leading_number_text(const std::string& s) {
    std::size_t i = 0;
    std::string taken;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) taken += s[i++];
    std::size_t digits = 0;
    while (i < s.size() && is_digit(s[i])) { taken += s[i++]; ++digits; }
    // A point counts only when a digit follows it: "5." takes "5", and ".5" is taken whole.
    if (i + 1 < s.size() && s[i] == '.' && is_digit(s[i + 1])) {
        taken += s[i++];
        while (i < s.size() && is_digit(s[i])) { taken += s[i++]; ++digits; }
    }
    // Text with no digits, such as a lone sign or ".", gives an empty result, which the caller
    // reads as 0.
    if (digits == 0) return {};
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        std::size_t j = i + 1;
        std::string exponent = "e";
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) exponent += s[j++];
        // The exponent letter is kept only when digits follow it, so "3E" and "3e+" both read as
        // 3.
        if (j < s.size() && is_digit(s[j])) {
            while (j < s.size() && is_digit(s[j])) exponent += s[j++];
            taken += exponent;
        }
    }
    return taken;
}

locale_t c_locale() {
    // The C locale is created once and kept for the life of the process.
    static const locale_t loc = newlocale(LC_ALL_MASK, "C", nullptr);
    return loc;
}

}  // namespace

double parse_leading_number(std::string_view text) {
    std::string compact;
    compact.reserve(text.size());
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\n') compact += c;
    const std::string number = leading_number_text(compact);
    if (number.empty()) return 0.0;
    const double value = strtod_l(number.c_str(), nullptr, c_locale());
    // For example, "1e999" converts to infinity and is returned as the largest finite double.
    if (std::isinf(value)) return std::copysign(DBL_MAX, value);
    return value;
}

}  // namespace common
