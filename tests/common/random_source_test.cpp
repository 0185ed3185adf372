/*
 * Checks MixingGenerator's draws, RandomSource's re-seeding from a Clock and the system clock's
 * range. It also checks that platform_random hands out one generator and one clock. FrozenClock
 * fixes the time, so re-seeding can be repeated with an unchanged value.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>

#include "common/random_source.h"

namespace {

struct FrozenClock : common::Clock {
    double now = 45296.25;
    double seconds_since_midnight() override { return now; }
};

TEST(RandomSource, DrawsAreSinglePrecisionStepsStrictlyBelowOne) {
    common::MixingGenerator g;
    for (int i = 0; i < 100000; ++i) {
        const float u = g.next();
        ASSERT_GE(u, 0.0f);
        ASSERT_LT(u, 1.0f);
        // Each draw is a whole multiple of 2^-24, the float step in [0.5, 1).
        ASSERT_EQ(u * 0x1p24f, std::floor(u * 0x1p24f));
    }
}

TEST(RandomSource, DrawsAreUniform) {
    common::MixingGenerator g;
    constexpr int kBins = 20, kDraws = 200000;
    std::array<int, kBins> bins{};
    for (int i = 0; i < kDraws; ++i) ++bins[static_cast<int>(g.next() * kBins)];
    double chi2 = 0;
    // Each of the 20 bins expects 10000 draws; the statistic sums the squared deviations divided
    // by that count.
    for (int n : bins) chi2 += (n - kDraws / kBins) * (n - kDraws / kBins) / double(kDraws / kBins);
    EXPECT_LT(chi2, 43.8);  // 19 degrees of freedom, p = 0.001
}

// Re-seeding with a clock that has not moved goes on with the sequence: the
// draws neither restart nor repeat.
TEST(RandomSource, ReseedingWithAnUnchangedClockContinuesTheSequence) {
    common::MixingGenerator g;
    FrozenClock clock;
    common::RandomSource random{g, clock};
    std::set<float> seen;
    for (int i = 0; i < 10000; ++i) {
        random.reseed_from_clock();
        seen.insert(random.uniform());
    }
    // Among 10000 draws from 2^24 values, about three coincidences are expected by chance. More
    // than 9990 distinct values therefore shows that mixing in the same time never restarts the
    // sequence.
    EXPECT_GT(seen.size(), 9990u);

    common::MixingGenerator fresh, reseeded;
    // Mixing in the same time twice still moves the generator on, and a mixed generator differs
    // from a fresh one.
    reseeded.mix_in(clock.now);
    const float first_after_reseed = reseeded.next();
    reseeded.mix_in(clock.now);
    EXPECT_NE(reseeded.next(), first_after_reseed);
    EXPECT_NE(first_after_reseed, fresh.next());
}

TEST(RandomSource, TheClockGivesSecondsSinceMidnight) {
    common::SystemClock clock;
    const double a = clock.seconds_since_midnight();
    const double b = clock.seconds_since_midnight();
    EXPECT_GE(a, 0);
    EXPECT_LT(a, 86401);
    // A second reading below the first is allowed only if it falls within the first second after
    // midnight.
    EXPECT_TRUE(b >= a || b < 1);  // only midnight turns it back
}

TEST(RandomSource, TheProgramHasOneGenerator) {
    EXPECT_EQ(&common::platform_random().generator, &common::platform_random().generator);
    EXPECT_EQ(&common::platform_random().clock, &common::platform_random().clock);
}

}  // namespace
