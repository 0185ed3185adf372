#pragma once
#include <optional>

#include "common/stepped_loop.h"
#include "common/whole_numbers.h"

namespace common {

// A passive sonar's listening band, in Hz.
struct Band {
    double centre;  // geometric mean of the edges, √(F1·F2)
    double width;   // F2 − F1
};
Band band_centre(double f1_hz, double f2_hz);

// Detection threshold in dB of a band B (Hz), detection index d and
// integration time T (s): 5 log10(B·d/T).
double detection_threshold(double bandwidth_hz, double detection_index, double integration_s);

// The in-band signal-to-noise ratio in dB that a detection index asks for
// over the time T: 5 log10(d/(B·T)), the power ratio √(d/(B·T)) in dB.
double snr_from_detection_index(double detection_index, double bandwidth_hz, double integration_s);

// Largest one-way loss that still allows detection, from spectrum levels:
// SL + DI − NL − DT + 10 log10 B.
double passive_sonar_equation(double source_level, double directivity_index, double noise_level,
                              double detection_threshold_db, double bandwidth_hz);

// The step of a range scan whose loss has the same whole dB as the allowed loss.
struct ScanMatch {
    double range;
    double loss;
};

// Steps the range from `start` to `end` by accumulated `step` and keeps the
// last range whose loss has the whole part of `allowed`: the scan runs to its
// end, a later match replaces an earlier one, and with no match the result
// stays unset.
template <class Loss>
std::optional<ScanMatch> range_by_scan(Loss&& loss, double allowed, double start, double end, double step) {
    const double wanted = whole_part(allowed);
    std::optional<ScanMatch> match;
    stepped_loop(start, end, step, [&](double range) {
        const double l = loss(range);
        if (whole_part(l) == wanted) match = ScanMatch{range, l};
    });
    return match;
}

}  // namespace common
