/*
 * Produces each sample's random words and target coincidence, then steps every beam's integrator.
 * run_samples draws three bytes and the target's noises per sample and hands them to integrate.
 * integrate feeds each beam either the target's coincidence, on the target beam, or its table
 * entry for the word beam_input names. The result goes into a double accumulator for beams 27 to
 * 31 and a float one for the others. integrator reads back through the same slot mapping.
 */
#include "demonstrator/engine/correlator_beams.h"

#include <cmath>

#include "common/coincidence_integrator.h"
#include "common/two_channel_clipped_sample.h"

namespace demonstrator {
namespace {

// A random byte: the integer part of 255 times a draw, 0 to 254.
unsigned random_byte(common::RandomSource& random) {
    // A draw of 0.5 gives floor(127.5) = 127; a draw below 1 keeps the byte at most 254.
    return static_cast<unsigned>(std::floor(static_cast<double>(random.uniform()) * 255));
}

// Returns the field the enumerator names; the final 0 is reached only for a value outside the
// enumeration.
unsigned word_of(const SampleWords& w, Word word) {
    switch (word) {
    case Word::B0: return w.b0;
    case Word::B1: return w.b1;
    case Word::B2: return w.b2;
    case Word::W01: return w.w01;
    case Word::W12: return w.w12;
    case Word::S1: return w.s1;
    case Word::S2: return w.s2;
    }
    return 0;
}

// The two arrays share the beams: single_slot sends beams 0 to 26 to slots 0 to 26 and beams 32 to
// 35 to slots 27 to 30 (beam 33 → 28), and double_slot sends 27 to 31 to 0 to 4. Each is valid
// only for beams of its precision.
constexpr std::size_t single_slot(int k) { return static_cast<std::size_t>(k < 27 ? k : k - 5); }
constexpr std::size_t double_slot(int k) { return static_cast<std::size_t>(k - 27); }

}  // namespace

SampleWords sample_words(unsigned b0, unsigned b1, unsigned b2) {
    // With b0 = 200, b1 = 3, b2 = 6: w01 = 968, w12 = 1539, s1 = 144 + 1 = 145, s2 = 800 + 2 =
    // 802; s2 is not reduced and reaches up to 1019.
    return {b0, b1, b2, 256 * b1 + b0, 256 * b2 + b1, ((2 * b0) & 255u) + ((b2 >> 1) & 1u), 4 * b0 + (b2 & 3u)};
}

// Beams 0 to 14 read W01 through tables 1 to 15, beam 15 reads B1 through table 0, and beams 16 to
// 30 read W12 through tables 1 to 15 (beam 20 → table 5). The switch covers 31 to 35, with 35 and
// any other k falling to B0.
BeamInput beam_input(int k) {
    if (k < 15) return {k + 1, Word::W01};
    if (k == 15) return {0, Word::B1};
    if (k < 31) return {k - 15, Word::W12};
    switch (k) {
    case 31: return {0, Word::B2};
    case 32: return {1, Word::W12};
    case 33: return {0, Word::S1};
    case 34: return {3, Word::S2};
    default: return {0, Word::B0};
    }
}

// k = 0 gives "185", k = 18 gives 365 mod 360 = "5", k = 25 gives "75".
std::string beam_bearing_text(int k) { return std::to_string((185 + 10 * k) % 360); }

// Compares against every beam's text in order; a padded text such as " 75" matches none.
std::optional<int> beam_with_bearing_text(std::string_view text) {
    for (int k = 0; k < kBeams; ++k)
        if (beam_bearing_text(k) == text) return k;
    return std::nullopt;
}

void CorrelatorBeams::run_samples(common::RandomSource& random, int samples, std::optional<int> target_beam,
                                  double amplitude, double alfa) {
    for (int s = 0; s < samples; ++s) {
        random.reseed_from_clock();
        const unsigned b0 = random_byte(random);
        const unsigned b1 = random_byte(random);
        const unsigned b2 = random_byte(random);
        random.reseed_from_clock();
        const double e1 = random.uniform() - 0.5;
        const double e2 = random.uniform() - 0.5;
        const double z = random.uniform() - 0.5;
        // The agreement scaled by 4 is the same input on every sample's target beam; the three
        // bytes are still drawn for the other beams.
        const int coincidence = 4 * common::two_channel_clipped_sample(amplitude, e1, e2, z).agreement;
        integrate(sample_words(b0, b1, b2), target_beam, coincidence, alfa);
    }
}

void CorrelatorBeams::integrate(const SampleWords& words, std::optional<int> target_beam, int target_input,
                                double alfa) {
    for (int k = 0; k < kBeams; ++k) {
        const BeamInput in = beam_input(k);
        // An empty target_beam never equals k, so then every beam takes its table entry; the
        // target beam's table lookup is skipped.
        const int input = k == target_beam ? target_input : tables_.table(in.table)[word_of(words, in.word)];
        if (beam_in_double_precision(k)) {
            double& acc = double_[double_slot(k)];
            acc = common::coincidence_integrator(acc, alfa, input);
        } else {
            float& acc = single_[single_slot(k)];
            // The float beam is rounded back to single precision after each step, so its rounding
            // builds up step by step.
            acc = static_cast<float>(common::coincidence_integrator(acc, alfa, input));
        }
    }
}

double CorrelatorBeams::integrator(int k) const {
    // A float integrator widens to double without change.
    return beam_in_double_precision(k) ? double_[double_slot(k)] : single_[single_slot(k)];
}

}  // namespace demonstrator
