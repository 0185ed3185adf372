#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "common/bit_pair_coincidence_table.h"
#include "common/random_source.h"

namespace demonstrator {

// The 36 preformed beams, 10° apart: beam k sits on display cell 4 + 8k at
// bearing (185 + 10k) mod 360.
inline constexpr int kBeams = 36;
inline constexpr int beam_cell(int k) { return 4 + 8 * k; }

// The beam of the reduced builds' fixed target: 75°, cell 204.
inline constexpr int kFixedTargetBeam = 25;

// The words one sample's three random bytes B0, B1, B2 (0 to 254) make:
// W01 = 256·B1 + B0, W12 = 256·B2 + B1, S1 = (2·B0) mod 256 plus bit 1 of B2,
// S2 = 4·B0 + B2 mod 4.
struct SampleWords {
    unsigned b0, b1, b2, w01, w12, s1, s2;
};
SampleWords sample_words(unsigned b0, unsigned b1, unsigned b2);

// Which word of the sample feeds which coincidence table, beam by beam.
enum class Word { B0, B1, B2, W01, W12, S1, S2 };
struct BeamInput {
    int table;
    Word word;
};
BeamInput beam_input(int k);

// Beams 27 to 31 (95° to 135°) integrate in double precision, the others in
// single.
inline constexpr bool beam_in_double_precision(int k) { return k >= 27 && k <= 31; }

// The beam's bearing as a plain whole number: "185", "5", "75".
std::string beam_bearing_text(int k);

// The beam whose bearing text equals `text` exactly (blanks and leading zeros
// count), if any.
std::optional<int> beam_with_bearing_text(std::string_view text);

// The beams' integrators with their coincidence tables.
class CorrelatorBeams {
public:
    // Runs `samples` samples. Each re-seeds the generator from the clock, draws
    // the three bytes, re-seeds again and draws the target's two channel
    // noises and common signal (uniform − 0.5 each) for the S/N of
    // `amplitude`. Every beam then steps acc·alfa + input, its input being the
    // target's coincidence (0 or 4) on the target beam, if any, and its table
    // entry for its word on the others.
    void run_samples(common::RandomSource& random, int samples, std::optional<int> target_beam, double amplitude,
                     double alfa);

    // The integrator of beam k, in the precision it is held in.
    double integrator(int k) const;

private:
    void integrate(const SampleWords& words, std::optional<int> target_beam, int target_input, double alfa);

    common::BitPairCoincidenceTables tables_;
    std::array<float, kBeams - 5> single_{};  // beams 0 to 26 and 32 to 35
    std::array<double, 5> double_{};          // beams 27 to 31
};

}  // namespace demonstrator
