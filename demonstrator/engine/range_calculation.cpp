/*
 * Maps the range panel's list texts to settings, computes the passive sonar equation's terms,
 * scans transmission loss for two ranges and formats the read-outs. calcoloportata calls
 * range_terms, scan_ranges and range_texts in that order. Each of the three depends only on its
 * arguments.
 */
#include "demonstrator/engine/range_calculation.h"

#include <array>
#include <cmath>

#include "common/choice.h"
#include "common/detection_range.h"
#include "common/directivity.h"
#include "common/noise_levels.h"
#include "common/plain_number.h"
#include "common/propagation.h"
#include "common/sound.h"
#include "common/utf8_prefix.h"
#include "common/whole_numbers.h"

namespace demonstrator {
namespace {

using common::ChoiceRow;

// Speed "10" gives the same 27 that an unchosen speed defaults to.
constexpr std::array<ChoiceRow<int>, 4> kSpeeds{{{"10", kShipLevelAt10Knots}, {"15", 38}, {"20", 45}, {"25", 51}}};
constexpr std::array<ChoiceRow<int>, 5> kSeaStates{{{"1", 1}, {"2", 2}, {"3", 3}, {"4", 4}, {"5", 5}}};
constexpr std::array<ChoiceRow<int>, 2> kLaws{{{"Sfer.", kSphericalSpreading}, {"Sf/C", 10}}};

// Sea-noise level at 1 kHz by sea state 0 to 5, on the ship levels' reference.
constexpr std::array<double, 6> kSeaNoiseAt1kHz{-56, -45, -38, -35, -33, -31};

// The band is 1500 Hz wide, centred on √(1500·3000) ≈ 2121 Hz, so f_khz ≈ 2.121.
constexpr double kBandLow = 1500, kBandHigh = 3000;
constexpr double kDetectionIndex = 9;
// The scans' first range and step, km.
constexpr double kRangeStep = 0.1;

// Text matching no row leaves `setting` unchanged and returns false.
template <class Table>
bool choose(std::string_view text, const Table& table, int& setting) {
    std::optional<int> chosen;
    common::select_by_exact_text(text, table, chosen);
    if (chosen) setting = *chosen;
    return chosen.has_value();
}

int whole_int(double value) { return static_cast<int>(common::whole_part(value)); }

std::string range_text(double range, common::DecimalSeparator decimal_separator) {
    // 5.993 with a comma gives "5,993", cut to "5,99", read "  5,99"; 100.5 gives "100,".
    return "  " + common::utf8_prefix(common::plain_number_text(range, decimal_separator), 4);
}

}  // namespace

bool RangeSettings::choose_speed(std::string_view text) { return choose(text, kSpeeds, livellobersaglio); }
bool RangeSettings::choose_sea_state(std::string_view text) { return choose(text, kSeaStates, statomare); }
bool RangeSettings::choose_propagation_law(std::string_view text) { return choose(text, kLaws, leggeprop); }

RangeTerms range_terms(int livellobersaglio, int statomare, float costanterc, float snrstimato) {
    RangeTerms t{};
    const common::Band band = common::band_centre(kBandLow, kBandHigh);
    t.bandwidth = band.width;
    t.f_khz = band.centre / 1000;
    t.gain_term = 20 * std::log10(std::sqrt(10.0 / 5));
    t.source_level = common::ship_noise_level(livellobersaglio, 20 * std::log10(t.f_khz));
    // statomare must lie between 0 and 5; 0 is the value with no sea state chosen.
    t.noise_level = kSeaNoiseAt1kHz[static_cast<std::size_t>(statomare)] - 16.6 * std::log10(t.f_khz);
    t.absorption = common::thorp_absorption(t.f_khz, 0);
    // 2·RC is rounded to single precision before the threshold uses it.
    t.detection_threshold = common::detection_threshold(t.bandwidth, kDetectionIndex, static_cast<float>(2 * costanterc));
    t.wavelength = common::sound_speed / band.centre;
    // The 3 dB is taken off after the whole part is taken.
    t.aperture_index = whole_int(common::aperture_directivity_index(1, t.wavelength)) - 3;
    t.line_index = whole_int(common::line_directivity_index(1, t.wavelength));
    t.figure_of_merit = t.gain_term + 10 * std::log10(t.bandwidth) + t.source_level + t.aperture_index -
                        t.noise_level - t.detection_threshold;
    // The estimated range comes from the loss the current S/N estimate implies.
    t.loss_at_estimate = t.source_level + t.line_index - t.noise_level - snrstimato;
    return t;
}

Ranges scan_ranges(const RangeTerms& terms, int leggeprop) {
    // Spreading loss for factor leggeprop plus absorption times range, with the range in km.
    const auto loss = [&](double r) { return common::spreading_loss(r, leggeprop) + terms.absorption * r; };
    Ranges ranges;
    // Scans from 0.1 km in 0.1 km steps up to 100 km; no match leaves the range unset.
    if (const auto match = common::range_by_scan(loss, terms.loss_at_estimate, kRangeStep, 100, kRangeStep))
        ranges.estimated = match->range;
    if (const auto match = common::range_by_scan(loss, terms.figure_of_merit, kRangeStep, 500, kRangeStep))
        ranges.detection = match->range;
    // An estimate of 12.3 km against a detection range of 8.0 km becomes 8.0. With the detection
    // range unset it counts as 0, so any set estimate becomes unset too.
    if (ranges.estimated.value_or(0) > ranges.detection.value_or(0)) ranges.estimated = ranges.detection;
    return ranges;
}

RangeTexts range_texts(const Ranges& ranges, bool scenario_on, bool interpolation_on, common::DecimalSeparator decimal_separator) {
    // Either switch makes both read-outs "nulla", whatever the ranges.
    if (scenario_on || interpolation_on) return {"nulla", "nulla"};
    return {ranges.estimated ? range_text(*ranges.estimated, decimal_separator) : "  <.5 ",
            ranges.detection ? range_text(*ranges.detection, decimal_separator) : "  "};
}

}  // namespace demonstrator
