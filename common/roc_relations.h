#pragma once
#include "common/erf_by_rectangles.h"

namespace common::roc_relations {

// The false-alarm probability in percent at the normalised threshold q:
// (1 − erf(q/√2))·100/2, erf by rectangles of 0.0001 with pi 3.141592654.
double false_alarm_probability(double q);

// The detection probability in percent at the threshold q for the detection
// index d >= 0, with e = q − √d and E = erf(|e|/√2) by the caller's rule:
// (1 − E)·100/2 for e >= 0, (1 + E)·100/2 for e < 0.
double detection_probability(double q, double d, const RectangleRule& rule);

}  // namespace common::roc_relations
