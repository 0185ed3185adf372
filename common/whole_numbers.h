#pragma once

namespace common {

// The integer part of a value, toward minus infinity.
double whole_part(double value);

// A fractional value stored into an integer place: nearest integer, halves to
// even; NaN stores 0 and values past the int range store its nearest end.
int store_rounded(double value);

}  // namespace common
