#include "common/decimal_digits.h"

#include <charconv>
#include <cmath>

namespace common {

DecimalDigits to_decimal_digits(double value, int significant) {
    DecimalDigits d;
    if (value == 0.0 || !std::isfinite(value)) return d;
    // Scientific form, "-d.ddde+XX", written the same whatever the locale.
    char buf[64];
    const char* const end =
        std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, significant - 1).ptr;
    const char* p = buf;
    if (*p == '-') { d.negative = true; ++p; }
    for (; p != end && *p != 'e'; ++p)
        if (*p != '.') d.digits += *p;
    int e10 = 0;
    if (p != end) std::from_chars(p + (p[1] == '+' ? 2 : 1), end, e10);
    d.exponent = e10 + 1;
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    return d;
}

void round_to_decimals(const DecimalDigits& d, int decimals, std::string& whole, std::string& fraction) {
    // Place the digits on a fixed grid: `lead` zeros before the first digit
    // when the value is below 1, then cut after `decimals` fraction places.
    std::string all;
    int point = d.exponent;  // digits before the decimal point in `all`
    if (point <= 0) {
        all.assign(static_cast<std::size_t>(-point) + 1, '0');
        all += d.digits;
        point = 1;
    } else {
        all = d.digits;
        if (static_cast<int>(all.size()) < point) all.append(static_cast<std::size_t>(point) - all.size(), '0');
    }
    const std::size_t keep = static_cast<std::size_t>(point + decimals);
    bool round_up = false;
    if (all.size() > keep) {
        round_up = all[keep] >= '5';
        all.resize(keep);
    } else {
        all.append(keep - all.size(), '0');
    }
    if (round_up) {
        int i = static_cast<int>(all.size()) - 1;
        for (; i >= 0; --i) {
            if (all[static_cast<std::size_t>(i)] == '9') { all[static_cast<std::size_t>(i)] = '0'; continue; }
            ++all[static_cast<std::size_t>(i)];
            break;
        }
        if (i < 0) { all.insert(all.begin(), '1'); ++point; }
    }
    whole = all.substr(0, static_cast<std::size_t>(point));
    fraction = all.substr(static_cast<std::size_t>(point));
    const std::size_t first = whole.find_first_not_of('0');
    whole = first == std::string::npos ? std::string() : whole.substr(first);
}

}  // namespace common
