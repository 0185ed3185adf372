/*
 * Gives false-alarm and detection percentages as Gaussian tail areas, with erf taken from a
 * rectangle rule.
 */
#include "common/roc_relations.h"

#include <cmath>

namespace common::roc_relations {

double false_alarm_probability(double q) {
    // The rule is built on the first call and reused by every later call.
    static const RectangleRule rule(0.0001, 3.141592654);
    return (1 - rule.erf(q / std::sqrt(2.0))) * 100 / 2;
}

double detection_probability(double q, double d, const RectangleRule& rule) {
    const double e = q - std::sqrt(d);
    const double erf = rule.erf(std::fabs(e) / std::sqrt(2.0));
    return e >= 0 ? (1 - erf) * 100 / 2 : (1 + erf) * 100 / 2;
}

}  // namespace common::roc_relations
