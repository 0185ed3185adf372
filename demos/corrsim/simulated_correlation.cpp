#include "demos/corrsim/simulated_correlation.h"

#include <array>
#include <cmath>
#include <vector>

#include "common/choice.h"
#include "common/stepped_loop.h"
#include "common/two_channel_clipped_sample.h"
#include "demos/corrsim/correlation_plot.h"
#include "demos/corrsim/in_order_workers.h"

namespace corrsim {
namespace {

// The sample loop, compiled once for the program's own generator, whose
// draws then cost no virtual call, and once for any other source.
template <class Generator>
double coincidence_fraction(Generator& g, double snr_db, int samples, int beta) {
    const double amplitude = std::pow(10.0, snr_db / 20);
    double acc = 0;
    for (int j = 0; j <= samples; ++j) {
        float draws[15];
        for (float& r : draws) r = g.next();
        acc = integrate_coincidence(acc, clipped_coincidence(sample_noise(draws), amplitude), beta);
    }
    return acc / beta;
}

}  // namespace

int beta_from_text(std::string_view list_text) {
    static constexpr std::array<common::ChoiceRow<int>, 7> kBetas{{
        {"100", 100},
        {"200", 200},
        {"400", 400},
        {"800", 800},
        {"1600", 1600},
        {"3200", 3200},
        {"6400", 6400},
    }};
    int beta = 100;
    common::select_by_exact_text(list_text, kBetas, beta);
    return beta;
}

int sample_count_from_text(std::string_view list_text) {
    static constexpr std::array<common::ChoiceRow<int>, 2> kCounts{{{"20000", 20000}, {"200000", 200000}}};
    int samples = 20000;
    common::select_by_exact_text(list_text, kCounts, samples);
    return samples;
}

SampleNoise sample_noise(const float (&r)[15]) {
    const auto five = [&](int first) {
        return static_cast<double>(r[first]) + r[first + 1] + r[first + 2] + r[first + 3] + r[first + 4] - 2.5;
    };
    return {five(0), five(5), five(10)};
}

// Each channel is s·A + e; a sum of two doubles is the same either way round,
// so the shared two-channel sample gives the same bits.
int clipped_coincidence(const SampleNoise& n, double amplitude) {
    return common::two_channel_clipped_sample(amplitude, n.e1, n.e2, n.s).agreement;
}

double integrate_coincidence(double acc, int c, int beta) { return c + acc - acc / beta; }

double simulate_coincidence_fraction(common::UniformSource& g, double snr_db, int samples, int beta) {
    if (auto* own = dynamic_cast<common::MixingGenerator*>(&g)) {
        // Drawn from a copy on this thread's own stack: the generators of S
        // values worked side by side may share a cache line, and writing
        // their states there at every draw would make the threads wait on
        // one another.
        common::MixingGenerator local = *own;
        const double p = coincidence_fraction(local, snr_db, samples, beta);
        *own = local;
        return p;
    }
    return coincidence_fraction(g, snr_db, samples, beta);
}

std::span<const double> simulated_snr_values() {
    static const std::vector<double> values = [] {
        std::vector<double> v;
        common::stepped_loop(-60, 60, 0.5, [&](double snr_db) { v.push_back(snr_db); });
        return v;
    }();
    return values;
}

GeneratorForSnr clock_seeded_generators(common::RandomSource random) {
    return [random](std::size_t k) mutable -> std::unique_ptr<common::UniformSource> {
        random.reseed_from_clock();
        const double running = random.uniform() + random.uniform() * 0x1p-24;  // exact in a double
        auto g = std::make_unique<common::MixingGenerator>();
        g->mix_in(static_cast<double>(k));
        g->mix_in(running);
        return g;
    };
}

void simulate_curve(int samples, int beta, const GeneratorForSnr& generators, unsigned workers,
                    const std::function<bool(const SimulatedPoint&)>& on_point,
                    const std::function<bool()>& while_waiting) {
    const auto snr = simulated_snr_values();
    std::vector<std::unique_ptr<common::UniformSource>> sources;
    for (std::size_t k = 0; k < snr.size(); ++k) sources.push_back(generators(k));
    run_in_index_order(
        snr.size(), workers, [&](std::size_t k) { return simulate_coincidence_fraction(*sources[k], snr[k], samples, beta); },
        [&](std::size_t k, double p) { return on_point({k, snr[k], p}); }, while_waiting);
}

void draw_simulated_point(common::Surface& s, const SimulatedPoint& point) {
    s.circle(snr_x(point.snr_db), 3200 - 6400 * (point.p - 0.5), 10, common::palette::blue);
}

}  // namespace corrsim
