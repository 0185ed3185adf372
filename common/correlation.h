#pragma once
#include <optional>

namespace common {

// The clipped (one-bit) correlation of signals whose correlation coefficient
// is rho (|rho| <= 1): (2/3.14)·arctan(rho / (sqrt(1 − rho²) + epsilon)); the
// small term epsilon keeps the quotient finite at |rho| = 1.
double arcsine_law(double rho, double epsilon);

// The correlation coefficient of a signal in noise from its S/N in dB:
// R = (10^(S/N/20))² and rho = 1/(1/R + 1). An S/N whose power ratio, or its
// reciprocal, leaves the range of a double gives no value.
std::optional<double> correlation_from_snr(double snr_db);

}  // namespace common
