#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "common/decimal_separator.h"

namespace demonstrator {

// The ship level at 1 kHz of a target at 10 knots, and the spreading factor
// of spherical spreading: the calculation's values for a list left unchosen.
inline constexpr int kShipLevelAt10Knots = 27;
inline constexpr int kSphericalSpreading = 20;

// The three lists of the range panel; 0 means nothing chosen yet.
struct RangeSettings {
    int livellobersaglio = 0;  // ship level at 1 kHz: "10" 27, "15" 38, "20" 45, "25" 51 knots
    int statomare = 0;         // sea state "1" to "5"
    int leggeprop = 0;         // spreading factor: "Sfer." 20, "Sf/C" 10

    // Each takes the value of the item whose text equals `text` and tells
    // whether one did.
    bool choose_speed(std::string_view text);
    bool choose_sea_state(std::string_view text);
    bool choose_propagation_law(std::string_view text);
};

// The terms of the passive sonar equation over the band 1500 to 3000 Hz, with
// the ship level, sea state, time constant and S/N estimate given (the levels
// share a reference 100 dB below dB re 1 µPa, which cancels).
struct RangeTerms {
    double f_khz;             // band centre √(1500·3000) in kHz
    double bandwidth;         // 1500 Hz
    double gain_term;         // 20·log10(√(10/5)) = 3.0103 dB
    double source_level;      // level − 20·log10 F
    double noise_level;       // sea level at 1 kHz − 16.6·log10 F
    double absorption;        // Thorp without its constant term, dB/km
    double detection_threshold;  // 5·log10(9·B/(2·RC)), 2·RC in single precision
    double wavelength;        // 1530/fc m
    int aperture_index;       // Int(10·log10(12.56·1/λ²)) − 3
    int line_index;           // Int(10·log10(2·1/λ))
    double figure_of_merit;   // G + 10·log10 B + SL + DIp − NL − DT
    double loss_at_estimate;  // SL + DIl − NL − S/N estimate
};
RangeTerms range_terms(int livellobersaglio, int statomare, float costanterc, float snrstimato);

// The two scans of TL(R) = K·log10 R + 60 + α·R over R = 0.1, 0.2, ... by
// accumulated steps: the estimated range (to 100 km) where Int(TL) is that of
// the loss at the estimate, the detection range (to 500 km) where it is that of
// the figure of merit; the last match wins, and the estimate is capped by the
// detection range (an unset detection range unsets it).
struct Ranges {
    std::optional<double> estimated, detection;
};
Ranges scan_ranges(const RangeTerms& terms, int leggeprop);

// The two read-outs: two blanks and the first four characters of the range's
// plain text («  5,99», «  100,»); an unset estimate reads "  <.5 " and an
// unset detection range "  ". With the scenario both read "nulla", and with
// the interpolation too.
struct RangeTexts {
    std::string estimated, detection;
};
RangeTexts range_texts(const Ranges& ranges, bool scenario_on, bool interpolation_on, common::DecimalSeparator decimal_separator);

}  // namespace demonstrator
