#pragma once

namespace common {

// J1(x) as the circular piston's pattern takes it: the rectangle rule over
// t = 0 to 3.14 in steps of 0.001 (a stepped loop of 3141 abscissae) of
// (1/3.14)·cos(t − x·sin t), each term 0.001·((1/3.14)·cos(t − x·sin t)).
// The terms are added in the order of the abscissae; the sum is within
// 2e-16 of the same sum with the library cosine.
double j1_by_rectangles(double x);

}  // namespace common
