#pragma once
#include <QImage>

namespace pictures {

// The formula of the computed clipped-correlation curve, black on white,
// 342 x 83 pixels: Crt = (2/pi) ArcSen[1/(1 + (Ni/Si)^2)], each quotient
// typeset over a fraction bar.
QImage clipped_correlation_formula();

}  // namespace pictures
