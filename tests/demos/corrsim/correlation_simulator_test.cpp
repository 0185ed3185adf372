/*
 * Tests the correlation simulator without a window: the computed curve and its plot mapping, the
 * grid, the reading of the Beta and sample-count lists, and the simulation of one S value from
 * uniform draws through noise, clipping, coincidence and a leaky integrator. simulate_curve runs
 * the 241 S values through run_in_index_order, which computes on worker threads and hands results
 * to a delivery callback strictly by index, optionally polling a wait callback on the calling
 * thread. ScriptedSource and FrozenClock fix the draws and the clock so exact results can be
 * traced by hand. The worker tests cover ordering, stopping by delivery, wait or exception, and
 * the thread count.
 */
#include <gtest/gtest.h>
#include <sched.h>

#include <cmath>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <numeric>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

#include "demos/corrsim/correlation_plot.h"
#include "demos/corrsim/in_order_workers.h"
#include "demos/corrsim/simulated_correlation.h"
#include "tests/common/recording_surface.h"

namespace {

namespace palette = common::palette;
using corrsim::SimulatedPoint;

TEST(ComputedCurve, PointsAtTheWorkedValues) {
    RecordingSurface s;
    corrsim::draw_computed_curve(s);
    // 1200 points span x from 0 to 9200 in steps of 9200 / 1200 ≈ 7.667 twips, one per 0.1 dB from
    // −60 dB, so index 500 is −10 dB and index 600 is 0 dB at x 4600.
    ASSERT_EQ(s.points.size(), 1200u);
    EXPECT_TRUE(std::all_of(s.points.begin(), s.points.end(), [](const auto& p) { return p.c == palette::red; }));
    struct Row {
        std::size_t index;
        double x, y, tolerance;
    };
    // The y column is 3200·(1 − c) for the c in the table below: at 0 dB, 3200 × (1 − 0.3335) ≈
    // 2133; at +10 dB, 3200 × 0.2732 ≈ 874.
    for (const Row& r : {Row{0, 0, 3200, 0.01}, Row{500, 3833.3, 3014, 1}, Row{600, 4600, 2133, 1}, Row{700, 5366.7, 874, 1},
                         Row{800, 6133.3, 285, 1}, Row{1199, 9192.3, 1.3, 0.05}}) {
        EXPECT_NEAR(s.points[r.index].x, r.x, 0.05) << r.index;
        EXPECT_NEAR(s.points[r.index].y, r.y, r.tolerance) << r.index;
    }
    struct Value {
        double snr_db, c, tolerance;
    };
    for (const Value& v : {Value{-60, 6.4e-7, 0.05e-7}, Value{-10, 0.0580, 0.00005}, Value{0, 0.3335, 0.00005},
                           Value{10, 0.7268, 0.00005}, Value{20, 0.9108, 0.00005}, Value{59.9, 0.9996, 0.00005}})
        EXPECT_NEAR(corrsim::computed_correlation(v.snr_db), v.c, v.tolerance) << v.snr_db;
}

TEST(ComputedCurve, FiniteFarOutsideThePlot) {
    // Even infinite inputs must give a finite value, pinned near 0 on the negative side and near 1
    // on the positive.
    for (double snr_db : {-1e6, -7000.0, 7000.0, 1e6, HUGE_VAL, -HUGE_VAL}) {
        const double c = corrsim::computed_correlation(snr_db);
        EXPECT_TRUE(std::isfinite(c)) << snr_db;
        EXPECT_NEAR(c, snr_db > 0 ? 1 : 0, 0.001) << snr_db;
    }
}

TEST(CorrelationGrid, DotsEveryColumnAndRowThenTheZeroLine) {
    RecordingSurface s;
    corrsim::draw_correlation_grid(s);
    // 21 × 81 + 11 × 154 = 1701 + 1694 = 3395 grid dots; the last is (9180, 3200), and the single
    // line is the 0 dB vertical at x 4600 running from y 0 to 3200.
    EXPECT_EQ(s.points.size(), 21u * 81u + 11u * 154u);
    EXPECT_EQ(s.points.back().x, 9180);
    EXPECT_EQ(s.points.back().y, 3200);
    ASSERT_EQ(s.lines.size(), 1u);
    EXPECT_EQ(s.lines[0].x1, 4600);
    EXPECT_EQ(s.lines[0].y1, 0);
    EXPECT_EQ(s.lines[0].y2, 3200);
    EXPECT_EQ(s.lines[0].c, palette::foreground);
}

TEST(SimulatedCurve, ListsReadByExactText) {
    // Only the exact text of a list entry counts: a value not in the list, surrounding spaces, the
    // caption or an empty text all fall back to 100.
    for (const auto& [text, beta] : std::vector<std::pair<std::string, int>>{
             {"100", 100}, {"200", 200}, {"400", 400}, {"800", 800}, {"1600", 1600}, {"3200", 3200}, {"6400", 6400},
             {"Beta", 100}, {"5000", 100}, {" 100", 100}, {"6400 ", 100}, {"", 100}})
        EXPECT_EQ(corrsim::beta_from_text(text), beta) << text;
    // Likewise the sample count falls back to 20000 for anything but "20000" or "200000", so "2e5"
    // is not read as a number.
    for (const auto& [text, samples] : std::vector<std::pair<std::string, int>>{
             {"20000", 20000}, {"200000", 200000}, {"Nm campioni", 20000}, {"2000", 20000}, {"2e5", 20000}})
        EXPECT_EQ(corrsim::sample_count_from_text(text), samples) << text;
}

TEST(SimulatedCurve, SnrValues) {
    const auto snr = corrsim::simulated_snr_values();
    ASSERT_EQ(snr.size(), 241u);
    // 241 values from −60 dB in 0.5 dB steps: −60 + 0.5 × 240 = +60.
    for (std::size_t k = 0; k < snr.size(); ++k) ASSERT_EQ(snr[k], -60 + 0.5 * k);
}

TEST(SimulatedCurve, NoiseFromFiveDrawsEachInOrder) {
    // sample_noise reads the draws in three groups of five, each summed minus 2.5: e1 = 0.5 + 0.25
    // + 0.125 + 0.0625 + 0.75 − 2.5 = 1.6875 − 2.5, and s = 0 + 0 + 0 + 0 + 0.5 − 2.5 = −2.
    const float draws[15] = {0.5f, 0.25f, 0.125f, 0.0625f, 0.75f, 0.9f, 0.9f, 0.9f, 0.9f, 0.9f, 0, 0, 0, 0, 0.5f};
    const corrsim::SampleNoise n = corrsim::sample_noise(draws);
    EXPECT_EQ(n.e1, 1.6875 - 2.5);
    EXPECT_EQ(n.e2, 5 * static_cast<double>(0.9f) - 2.5);
    EXPECT_EQ(n.s, -2);
}

TEST(SimulatedCurve, ClippedCoincidence) {
    struct Row {
        corrsim::SampleNoise n;
        double amplitude;
        int c;
    };
    // The rows fit each channel as its noise plus amplitude times s, a bit set only when that sum
    // is above 0, and 1 when both bits match; the fifth row gives −1.5 and −2.5, both clipped to
    // 0, so 1.
    for (const Row& r : {Row{{0, 0, 0}, 1, 1},            // exactly 0 clips to 0 on both channels
                         Row{{0.3, -0.3, 0}, 1, 0},       // the noises disagree
                         Row{{-0.3, 0.3, 1}, 1000, 1},    // a strong common signal makes both positive
                         Row{{-0.3, 0.3, 1}, 0.001, 0},   // a weak one does not
                         Row{{-1, -2, -1}, 0.5, 1},
                         Row{{-1, 0, 1}, 1, 0}})          // x1 = 0 gives bit 0, x2 = 1 bit 1
        EXPECT_EQ(corrsim::clipped_coincidence(r.n, r.amplitude), r.c) << r.n.e1 << " " << r.n.e2 << " " << r.n.s << " " << r.amplitude;
}

TEST(SimulatedCurve, LeakyIntegrator) {
    // The rows fit prev − prev / beta + c: 0.99 − 0.0099 + 1 on the third line, and at beta 6400 a
    // full integrator fed 1 stays at 6400, its settled value.
    EXPECT_EQ(corrsim::integrate_coincidence(0, 1, 100), 1);
    EXPECT_EQ(corrsim::integrate_coincidence(1, 0, 100), 0.99);
    EXPECT_EQ(corrsim::integrate_coincidence(0.99, 1, 100), 1 + 0.99 - 0.99 / 100);
    EXPECT_EQ(corrsim::integrate_coincidence(6400, 1, 6400), 6400);
}

// Plays back its draws, then 0.5 for ever (noise and signal 0: agreement).
struct ScriptedSource : common::UniformSource {
    std::vector<float> draws;
    std::size_t next_draw = 0;
    explicit ScriptedSource(std::vector<float> d = {}) : draws(std::move(d)) {}
    // Once the script runs out, every draw is 0.5, so each noise sums to 5 × 0.5 − 2.5 = 0 and
    // every sample agrees.
    float next() override { return next_draw < draws.size() ? draws[next_draw++] : 0.5f; }
    void mix_in(double) override {}
};

// Fifteen draws make one sample in the order sample_noise reads them: five for e1, five for e2,
// five for s.
std::vector<float> sample_draws(float e1_draw, float e2_draw, float s_draw) {
    std::vector<float> d(5, e1_draw);
    d.insert(d.end(), 5, e2_draw);
    d.insert(d.end(), 5, s_draw);
    return d;
}

// Three samples: agreement at 0, disagreement, then both negative.
std::vector<float> three_samples() {
    // Draws of 0.5 give noise 0, 0.9 gives +2, 0.1 gives −2 and 0.3 gives −1, with s 0 throughout:
    // agree, disagree (+2 and −2), then agree (−2 and −1).
    std::vector<float> d = sample_draws(0.5f, 0.5f, 0.5f);
    for (const auto& more : {sample_draws(0.9f, 0.1f, 0.5f), sample_draws(0.1f, 0.3f, 0.5f)}) d.insert(d.end(), more.begin(), more.end());
    return d;
}

TEST(SimulatedCurve, OneSnrValueFromScriptedDraws) {
    ScriptedSource g(three_samples());
    // Two samples asked for take three (45 draws), so a run uses samples + 1; the integrator goes
    // 1, 0.99, 0.99 − 0.0099 + 1, and the fraction is that over beta.
    EXPECT_DOUBLE_EQ(corrsim::simulate_coincidence_fraction(g, 0, 2, 100), (1 + 0.99 - 0.0099) / 100);
    EXPECT_EQ(g.next_draw, 45u);
    ScriptedSource unanimous;
    // With 0 samples one sample still runs, so an all-agreeing source gives 1 / 6400.
    EXPECT_DOUBLE_EQ(corrsim::simulate_coincidence_fraction(unanimous, -60, 0, 6400), 1.0 / 6400);
}

// The program's generator goes on from where the S value left it, as if
// every draw had been taken from it directly.
TEST(SimulatedCurve, TheGeneratorGoesOnAfterItsDraws) {
    common::MixingGenerator used, drawn_directly;
    corrsim::simulate_coincidence_fraction(used, 0, 10, 100);
    // 10 samples take 11 × 15 = 165 draws, all from the one generator.
    for (int i = 0; i < 11 * 15; ++i) drawn_directly.next();
    EXPECT_EQ(used.next(), drawn_directly.next());
}

TEST(SimulatedCurve, ScriptedSnrValueDeliveredInOrder) {
    constexpr std::size_t kScripted = 120;  // 0 dB
    const corrsim::GeneratorForSnr generators = [](std::size_t k) -> std::unique_ptr<common::UniformSource> {
        return std::make_unique<ScriptedSource>(k == kScripted ? three_samples() : std::vector<float>{});
    };
    std::vector<SimulatedPoint> points;
    // Four workers and a delivery that never stops; the scripted S value sits among default ones
    // so a mixed-up index would show.
    corrsim::simulate_curve(2, 100, generators, 4, [&](const SimulatedPoint& p) {
        points.push_back(p);
        return true;
    });
    ASSERT_EQ(points.size(), 241u);
    for (std::size_t k = 0; k < points.size(); ++k) {
        ASSERT_EQ(points[k].k, k);
        ASSERT_EQ(points[k].snr_db, -60 + 0.5 * k);
        if (k != kScripted) {
            // Default sources agree three times: 1, 1.99, 1.99 − 0.0199 + 1 = 2.9701, over beta
            // 100.
            ASSERT_DOUBLE_EQ(points[k].p, 2.9701 / 100) << k;
        }
    }
    EXPECT_DOUBLE_EQ(points[kScripted].p, (1 + 0.99 - 0.0099) / 100);

    RecordingSurface s;
    // x maps −60, 0 and +60 dB to 0, 4600 and 9200; y is 3200 − 6400 × (p − 0.5), so p = 2/3 lands
    // at 2133.33, the computed curve's height at 0 dB.
    corrsim::draw_simulated_point(s, {0, -60, 0.5});
    corrsim::draw_simulated_point(s, {120, 0, 2.0 / 3});
    corrsim::draw_simulated_point(s, {240, 60, 1});
    ASSERT_EQ(s.circles.size(), 3u);
    for (const auto& c : s.circles) EXPECT_TRUE(c.r == 10 && c.c == palette::blue);
    EXPECT_EQ(s.circles[0].x, 0);
    EXPECT_EQ(s.circles[0].y, 3200);
    EXPECT_EQ(s.circles[1].x, 4600);
    EXPECT_NEAR(s.circles[1].y, 2133.33, 0.01);
    EXPECT_EQ(s.circles[2].x, 9200);
    EXPECT_EQ(s.circles[2].y, 0);
}

struct FrozenClock : common::Clock {
    double seconds_since_midnight() override { return 45296.25; }
};

std::vector<float> first_draws(const corrsim::GeneratorForSnr& generators, std::size_t k) {
    const auto g = generators(k);
    std::vector<float> d(15);
    for (float& r : d) r = g->next();
    return d;
}

TEST(SimulatedCurve, EachSnrValueHasItsOwnDrawsWithinOneClockSecond) {
    common::MixingGenerator running;
    FrozenClock clock;
    // The frozen clock gives every S value the same time, so distinct draws must come from mixing
    // in each S value and the running generator.
    const corrsim::GeneratorForSnr generators = corrsim::clock_seeded_generators({running, clock});
    std::vector<std::vector<float>> firsts;
    for (std::size_t k = 0; k < 241; ++k) firsts.push_back(first_draws(generators, k));
    // A second run goes on with the window's running sequence.
    const corrsim::GeneratorForSnr again = corrsim::clock_seeded_generators({running, clock});
    for (std::size_t k = 0; k < 241; ++k) firsts.push_back(first_draws(again, k));
    std::sort(firsts.begin(), firsts.end());
    // After sorting, any two equal first-draw lists would sit side by side, so no adjacent pair
    // means all 482 differ, the second run included.
    EXPECT_EQ(std::adjacent_find(firsts.begin(), firsts.end()), firsts.end());
}

// Offsets y(simulated) − y(computed) of a whole curve with a fixed clock.
std::vector<double> offsets_from_the_computed_curve(int samples, int beta) {
    common::MixingGenerator running;
    FrozenClock clock;
    std::vector<double> offsets;
    // Zero workers lets run_in_index_order pick the thread count; the recording surface places the
    // circle so its y can be compared with the computed curve's.
    corrsim::simulate_curve(samples, beta, corrsim::clock_seeded_generators({running, clock}), 0, [&](const SimulatedPoint& p) {
        RecordingSurface s;
        corrsim::draw_simulated_point(s, p);
        // y grows downward (c = 0 at 3200, c = 1 at 0), so a positive offset means the circle lies
        // below the curve.
        offsets.push_back(s.circles[0].y - corrsim::correlation_y(corrsim::computed_correlation(p.snr_db)));
        return true;
    });
    return offsets;
}

double mean(const std::vector<double>& v) { return std::accumulate(v.begin(), v.end(), 0.0) / v.size(); }

// Beta 100: the spread of p, about √(p(1 − p)/(2·Beta)), is some 220 twips
// in the middle of the range; the points scatter on both sides of the curve.
TEST(SimulatedCurve, Beta100ScattersAroundTheComputedCurve) {
    const std::vector<double> offsets = offsets_from_the_computed_curve(20000, 100);
    ASSERT_EQ(offsets.size(), 241u);
    EXPECT_NEAR(mean(offsets), 0, 60);
    double square = 0;
    for (double o : offsets) {
        EXPECT_LT(std::fabs(o), 1100);
        square += o * o;
    }
    const double spread = std::sqrt(square / offsets.size());
    EXPECT_GT(spread, 100);
    EXPECT_LT(spread, 300);
    EXPECT_GT(std::count_if(offsets.begin(), offsets.end(), [](double o) { return o > 0; }), 80);
    EXPECT_GT(std::count_if(offsets.begin(), offsets.end(), [](double o) { return o < 0; }), 80);
}

// Beta 6400 over 20,001 samples: the integrator, starting from 0, reaches
// only about 95.6 % of its settled value, so every point lies below the
// curve: 140 twips below the bottom line at −60 dB, about 284 at +60 dB.
TEST(SimulatedCurve, Beta6400At20000SamplesLiesBelowTheComputedCurve) {
    const std::vector<double> offsets = offsets_from_the_computed_curve(20000, 6400);
    ASSERT_EQ(offsets.size(), 241u);
    for (double o : offsets) EXPECT_GT(o, 0);
    EXPECT_NEAR(offsets.front(), 140, 60);
    EXPECT_NEAR(offsets.back(), 284, 60);
    // At 0 dB the settled fraction is about 2/3; times 0.956 it is about 0.637, and 6400 × (1 −
    // 0.637) ≈ 2320.
    EXPECT_NEAR(offsets[120] + corrsim::correlation_y(corrsim::computed_correlation(0)), 2320, 60);
}

TEST(InOrderWorkersLive, DeliversEachResultInIndexOrderWhileLaterOnesRun) {
    // Zero workers means as many threads as usable cores.
    for (unsigned workers : {1u, 2u, 0u}) {
        constexpr std::size_t kJobs = 50;
        std::mutex m;
        std::condition_variable cv;
        bool first_delivered = false;
        std::atomic<bool> waited_too_long{false};
        std::vector<std::size_t> order;
        corrsim::run_in_index_order(
            kJobs, workers,
            [&](std::size_t i) {
                // The last job waits until the first result has gone out.
                if (i == kJobs - 1) {
                    std::unique_lock lock(m);
                    // If deliveries waited for every job to finish, this last job would time out
                    // after 10 s and flag it.
                    if (!cv.wait_for(lock, std::chrono::seconds(10), [&] { return first_delivered; })) waited_too_long = true;
                }
                // Uneven pauses make some later jobs finish before earlier ones, so the delivery
                // order is actually tested.
                if (i % 7 == 3) std::this_thread::sleep_for(std::chrono::milliseconds(2));
                return i * 0.5;
            },
            [&](std::size_t i, double result) {
                EXPECT_EQ(result, i * 0.5);
                order.push_back(i);
                const std::lock_guard lock(m);
                first_delivered = true;
                cv.notify_all();
                return true;
            });
        std::vector<std::size_t> expected(kJobs);
        std::iota(expected.begin(), expected.end(), 0);
        EXPECT_EQ(order, expected) << workers;
        EXPECT_FALSE(waited_too_long) << workers;
    }
}

TEST(InOrderWorkersLive, ADeliveryThatSaysStopEndsTheRun) {
    std::atomic<int> ran{0};
    std::vector<std::size_t> delivered;
    corrsim::run_in_index_order(
        10000, 2,
        [&](std::size_t i) {
            ++ran;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return double(i);
        },
        [&](std::size_t i, double) {
            delivered.push_back(i);
            // The delivery for index 3 returns false, ending the run after four deliveries; fewer
            // than 100 jobs run shows the rest never start.
            return i < 3;
        });
    EXPECT_EQ(delivered, (std::vector<std::size_t>{0, 1, 2, 3}));
    EXPECT_LT(ran.load(), 100);
}

// While the next result is not done, the waiting call runs on the calling
// thread; once it says stop, the jobs under way end and no other starts.
TEST(InOrderWorkersLive, AWaitThatSaysStopEndsTheRunWithTheJobsUnderWay) {
    std::atomic<int> started{0};
    std::atomic<bool> stopped{false};
    std::atomic<int> started_after_stop{0};
    const std::thread::id caller = std::this_thread::get_id();
    int waits = 0;
    corrsim::run_in_index_order(
        10000, 2,
        [&](std::size_t) {
            if (stopped) ++started_after_stop;
            ++started;
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            return 0.0;
        },
        [](std::size_t, double) { return true; },
        [&] {
            EXPECT_EQ(std::this_thread::get_id(), caller);
            if (++waits < 3) return true;
            stopped = true;
            return false;
        },
        std::chrono::milliseconds(5));
    EXPECT_EQ(waits, 3);
    EXPECT_EQ(started_after_stop.load(), 0);
    // Each job lasts 200 ms and the stop comes after about three 5 ms polls, so only the first job
    // on each of the two workers may start.
    EXPECT_LE(started.load(), 2);
}

// No worker count given, the threads are as many as the cores the process
// may use, not as many as the machine has.
TEST(InOrderWorkers, AsManyThreadsAsUsableCores) {
    cpu_set_t all;
    ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
    int first = 0;
    while (!CPU_ISSET(first, &all)) ++first;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(first, &one);
    ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
    // usable_cores reads the affinity mask, so it sees one core while pinned.
    const unsigned cores_on_one = corrsim::usable_cores();
    std::mutex m;
    std::set<std::thread::id> threads;
    corrsim::run_in_index_order(
        20, 0,
        [&](std::size_t) {
            const std::lock_guard lock(m);
            threads.insert(std::this_thread::get_id());
            return 0.0;
        },
        [](std::size_t, double) { return true; });
    // The full mask is restored before checking, so the last check compares against it.
    ASSERT_EQ(sched_setaffinity(0, sizeof all, &all), 0);
    EXPECT_EQ(cores_on_one, 1u);
    EXPECT_EQ(threads.size(), 1u);
    EXPECT_EQ(corrsim::usable_cores(), static_cast<unsigned>(CPU_COUNT(&all)));
}

TEST(InOrderWorkersLive, ADeliveryThatThrowsStopsTheWork) {
    std::atomic<int> ran{0};
    EXPECT_THROW(corrsim::run_in_index_order(
                     10000, 2,
                     [&](std::size_t i) {
                         ++ran;
                         std::this_thread::sleep_for(std::chrono::milliseconds(1));
                         return double(i);
                     },
                     [](std::size_t i, double) -> bool {
                         // The exception leaves run_in_index_order and stops the remaining jobs,
                         // as ran staying below 10000 shows.
                         if (i == 3) throw std::runtime_error("stop");
                         return true;
                     }),
                 std::runtime_error);
    EXPECT_LT(ran.load(), 10000);
    // Zero jobs must never call the delivery.
    corrsim::run_in_index_order(0, 4, [](std::size_t) { return 0.0; }, [](std::size_t, double) {
        ADD_FAILURE();
        return true;
    });
}

}  // namespace
