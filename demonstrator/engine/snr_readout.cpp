/*
 * Turns a clamped reading into an S/N estimate floored at −25 dB, and formats that estimate as the
 * read-out's text.
 */
#include "demonstrator/engine/snr_readout.h"

#include <cmath>

#include "common/snr_from_clipped_correlation.h"

namespace demonstrator {

float estimated_snr(double clamped_reading) {
    const float s = static_cast<float>(common::snr_from_clipped_correlation(clamped_reading));
    return s < -25 ? -25.0f : s;
}

std::string snr_text(float estimate, std::string_view prefix) {
    const float whole = std::floor(estimate);
    // substr keeps three characters, so an estimate of 1234 would show as «123».
    const std::string head = std::to_string(static_cast<long>(whole)).substr(0, 3);
    // A whole part of exactly 0 takes `prefix`, not "  +".
    return std::string(whole > 0 ? "  +" : prefix) + head;
}

}  // namespace demonstrator
