#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <string_view>

#include "common/random_source.h"
#include "common/surface.h"

namespace corrsim {

// The averaging constant Beta chosen by the list's exact text: "100", "200",
// "400", "800", "1600", "3200" or "6400"; any other text 100.
int beta_from_text(std::string_view list_text);

// The number of samples N chosen by the list's exact text: "20000" or
// "200000"; any other text 20000. Each S value takes N + 1 samples.
int sample_count_from_text(std::string_view list_text);

// One sample's noise and signal: each the sum of five draws, formed from left
// to right, minus 2.5.
struct SampleNoise {
    double e1, e2, s;
};
SampleNoise sample_noise(const float (&draws)[15]);

// The two channels s·A + e1 and s·A + e2 clipped to sign bits (1 above 0,
// else 0): 1 when the bits agree, 0 when they differ.
int clipped_coincidence(const SampleNoise& n, double amplitude);

// The simulator's leaky integrator: acc = c + acc − acc/beta.
double integrate_coincidence(double acc, int c, int beta);

// One S value: the integrator from 0 over samples + 1 clipped samples of 15
// draws each, A = 10^(S/20); returns p = acc/beta, the averaged fraction of
// coincidences. The generator is used as it stands (re-seeded by the caller).
double simulate_coincidence_fraction(common::UniformSource& g, double snr_db, int samples, int beta);

// The 241 S values of the simulated curve, −60 to +60 dB in steps of 0.5.
std::span<const double> simulated_snr_values();

// Gives the generator of S value k (0 to 240), re-seeded for its draws.
// Called on the calling thread, in S order, before the run.
using GeneratorForSnr = std::function<std::unique_ptr<common::UniformSource>(std::size_t k)>;

// The program's generators: for each S value the window's generator is
// re-seeded from the clock, and 48 bits of its running sequence together
// with the S index make that value's own state. S values seeded within one
// clock second never share draws, and a second run never repeats a first.
GeneratorForSnr clock_seeded_generators(common::RandomSource random);

struct SimulatedPoint {
    std::size_t k;
    double snr_db, p;
};

// The simulated curve: every S value worked out on `workers` threads (0: one
// per usable core); on_point runs on the calling thread for each finished
// value in S order, so the circles can be drawn from left to right as the
// work goes on, and while_waiting (if given) runs there every few
// milliseconds while the next value is not done yet. Each returns whether to
// go on: false ends the run once the values under way are done, and no
// further one is started.
void simulate_curve(int samples, int beta, const GeneratorForSnr& generators, unsigned workers,
                    const std::function<bool(const SimulatedPoint&)>& on_point,
                    const std::function<bool()>& while_waiting = {});

// A point's blue circle of radius 10 at (x of S, 3200 − 6400·(p − 0.5)).
void draw_simulated_point(common::Surface& s, const SimulatedPoint& point);

}  // namespace corrsim
