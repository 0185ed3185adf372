/*
 * Formats a result through a digit pattern. The value goes to 15 significant digits and is rounded
 * to as many decimals as the fraction section has placeholders. The whole and fraction digits are
 * then laid into their sections by two helpers, with the separator between them.
 */
#include "common/digit_pattern.h"

#include <cfloat>
#include <cmath>

#include "common/decimal_digits.h"

namespace common {
namespace {

bool is_placeholder(char c) { return c == '#' || c == '0'; }

// Fills the integer section right to left; digits beyond the placeholders go
// at the first placeholder, and "0" placeholders pad with zeros.
std::string format_whole(std::string_view section, const std::string& digits) {
    // forced_from is the number of placeholders that stand before the first "0"; from that one
    // onwards, every placeholder must print a digit.
    std::size_t placeholders = 0, forced_from = std::string_view::npos;
    for (std::size_t i = 0; i < section.size(); ++i) {
        if (!is_placeholder(section[i])) continue;
        if (section[i] == '0' && forced_from == std::string_view::npos) forced_from = placeholders;
        ++placeholders;
    }
    std::string padded = digits;
    // With section "#0" and no whole digits, as for 0.3 at no decimals, the digits are padded to
    // "0" and the result prints "0".
    if (forced_from != std::string_view::npos && padded.size() < placeholders - forced_from)
        padded.insert(0, placeholders - forced_from - padded.size(), '0');

    std::string out;
    std::size_t seen = 0;
    for (char c : section) {
        if (!is_placeholder(c)) { out += c; continue; }
        const std::size_t slot_from_right = placeholders - seen;  // 1 = last placeholder
        // Surplus digits all go into the first placeholder: section "#0" with digits "123" puts
        // "12" there and "3" in the last slot.
        if (seen == 0 && padded.size() > placeholders)
            out += padded.substr(0, padded.size() - placeholders + 1);
        else if (slot_from_right <= padded.size())
            out += padded[padded.size() - slot_from_right];
        ++seen;
    }
    return out;
}

// Fills the fraction section left to right; a "#" drops a trailing zero.
std::string format_fraction(std::string_view section, const std::string& digits) {
    std::size_t last_needed = 0;  // number of fraction digits that must print
    std::size_t index = 0;
    for (char c : section) {
        if (!is_placeholder(c)) continue;
        // The fraction digits are padded to the placeholder count, so the index stays in range. A
        // "#" counts only when its digit is not zero, but any placeholder left of a needed one
        // still prints; "0.0#" with fraction "50" prints "5".
        if (c == '0' || digits[index] != '0') last_needed = index + 1;
        ++index;
    }
    std::string out;
    index = 0;
    for (char c : section) {
        if (!is_placeholder(c)) { out += c; continue; }
        if (index < last_needed) out += digits[index];
        ++index;
    }
    return out;
}

}  // namespace

std::string digit_pattern_format(Result value, std::string_view pattern, DecimalSeparator decimal_separator) {
    // An unset or NaN result formats as 0, and an infinite one as the largest finite double of its
    // sign.
    double v = value.value_or(0.0);
    if (std::isnan(v)) v = 0.0;
    if (std::isinf(v)) v = std::copysign(DBL_MAX, v);

    const std::size_t point = pattern.find('.');
    const std::string_view whole_section = pattern.substr(0, point);
    const std::string_view fraction_section =
        point == std::string_view::npos ? std::string_view() : pattern.substr(point + 1);
    int decimals = 0;
    // Only "#" and "0" after the point count as decimals; any other characters there are copied
    // and do not count.
    for (char c : fraction_section) decimals += is_placeholder(c) ? 1 : 0;

    const DecimalDigits d = to_decimal_digits(v, 15);
    std::string whole, fraction;
    round_to_decimals(d, decimals, whole, fraction);
    // For -0.004 through "0.00", whole is empty and fraction is "00", so no minus sign is printed.
    const bool rounds_to_zero = whole.empty() && fraction.find_first_not_of('0') == std::string::npos;

    std::string out;
    if (d.negative && !rounds_to_zero) out += '-';
    out += format_whole(whole_section, whole);
    if (point != std::string_view::npos) {
        append_separator(out, decimal_separator);
        out += format_fraction(fraction_section, fraction);
    }
    return out;
}

}  // namespace common
