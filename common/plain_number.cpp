/*
 * Writes a double with 15 or a float with 7 significant digits. The number is shown in scientific
 * form when the exponent of its first digit reaches the digit count or falls below -4, and in
 * fixed form otherwise.
 */
#include "common/plain_number.h"

#include <cfloat>
#include <cmath>

#include "common/decimal_digits.h"

namespace common {
namespace {

std::string plain_text(double value, int significant, DecimalSeparator sep) {
    if (std::isnan(value)) value = 0.0;
    if (std::isinf(value)) value = std::copysign(DBL_MAX, value);
    const DecimalDigits d = to_decimal_digits(value, significant);
    if (d.digits.empty()) return "0";
    std::string out = d.negative ? "-" : "";
    const int e10 = d.exponent - 1;  // exponent of the first digit
    // With 7 digits, 12345678 has digits "1234568" and exponent 8, so e10 = 7 and it prints as
    // "1.234568E+07". 0.0001 has e10 = -4 and stays fixed.
    if (e10 >= significant || e10 < -4) {
        out += d.digits[0];
        if (d.digits.size() > 1) {
            append_separator(out, sep);
            out += d.digits.substr(1);
        }
        const int magnitude = std::abs(e10);
        out += e10 < 0 ? "E-" : "E+";
        if (magnitude < 10) out += '0';
        return out + std::to_string(magnitude);
    }
    std::string whole, fraction;
    // The decimals are the digits that lie beyond the whole part: 1.25 (digits "125", exponent 1)
    // keeps 2. 120 (digits "12", exponent 3) keeps none.
    round_to_decimals(d, std::max(0, static_cast<int>(d.digits.size()) - d.exponent), whole, fraction);
    // Whole is empty for values below 1, so 0.25 prints as "0", then the separator, then "25".
    out += whole.empty() ? "0" : whole;
    if (!fraction.empty()) {
        append_separator(out, sep);
        out += fraction;
    }
    return out;
}

}  // namespace

std::string plain_number_text(double value, DecimalSeparator decimal_separator) {
    return plain_text(value, 15, decimal_separator);
}

std::string plain_number_text(float value, DecimalSeparator decimal_separator) {
    return plain_text(static_cast<double>(value), 7, decimal_separator);
}

}  // namespace common
