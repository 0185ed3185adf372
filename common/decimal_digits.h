#pragma once
#include <string>

namespace common {

// A finite double as its decimal digits rounded to `significant` digits:
// value = 0.digits x 10^exponent, digits without trailing zeros ("" for 0).
struct DecimalDigits {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

DecimalDigits to_decimal_digits(double value, int significant);

// Rounds the digits to `decimals` places after the point, halves away from
// zero, and splits them into whole and fraction digits (fraction padded with
// zeros to `decimals`; whole digits without leading zeros).
void round_to_decimals(const DecimalDigits& d, int decimals, std::string& whole, std::string& fraction);

}  // namespace common
