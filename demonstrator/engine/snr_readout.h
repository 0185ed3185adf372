#pragma once
#include <string>
#include <string_view>

namespace demonstrator {

// The S/N estimate of a clamped reading: the S/N in single precision, never
// below −25 dB.
float estimated_snr(double clamped_reading);

// The S/N read-out's text: "  +" and the head when the head is above 0, else
// `prefix` and the head, the head being the first three characters of the
// whole part (toward minus infinity) of the estimate («-25», «0», «12»).
std::string snr_text(float estimate, std::string_view prefix);

}  // namespace demonstrator
