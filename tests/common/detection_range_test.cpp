/*
 * Checks the sonar range chain: band centre and width, the detection threshold, the passive sonar
 * equation, and range_by_scan. range_by_scan steps a range across an interval, evaluates a loss at
 * each step and keeps the last range whose loss has the same whole part as the allowed loss. The
 * worked ranges are compared with exact equality, so the scan must add up its step the same way to
 * reproduce the same rounding.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "common/detection_range.h"
#include "common/propagation.h"

namespace {

using common::range_by_scan;

TEST(BandCentre, GeometricMeanAndWidth) {
    // The centre is √(8000·15000) ≈ 10954.45, and the width is 15000 − 8000.
    const common::Band band = common::band_centre(8000, 15000);
    EXPECT_NEAR(band.centre, 10954.451150, 1e-6);
    EXPECT_EQ(band.width, 7000);
}

TEST(DetectionThreshold, PassiveAndActiveExamples) {
    // Both results fit 5·log10(d·B/T), for example 5·log10(10·600/0.06) = 5·log10(100000) = 25.
    EXPECT_NEAR(common::detection_threshold(7000, 2, 2 * 1.0), 19.2254902, 1e-7);
    EXPECT_DOUBLE_EQ(common::detection_threshold(600, 10, 0.06), 25);
}

TEST(SnrFromDetectionIndex, IsTheThresholdLessTheBandInDb) {
    for (double d : {0.07, 2.0, 13.0})
        EXPECT_NEAR(common::snr_from_detection_index(d, 7000, 2),
                    common::detection_threshold(7000, d, 2) - 10 * std::log10(7000.0), 1e-12);
    // the power ratio √(d/(B·T)) in dB
    EXPECT_NEAR(common::snr_from_detection_index(2, 7000, 2), 10 * std::log10(std::sqrt(2.0 / (7000 * 2))), 1e-12);
}

TEST(PassiveSonarEquation, TheWindowsExample) {
    const double dt = common::detection_threshold(7000, 2, 2);
    // This fits 112 + 24.5 − 48 − DT + 10·log10(7000): 88.5 − 19.2255 + 38.4510 = 107.7255.
    EXPECT_NEAR(common::passive_sonar_equation(112, 24.5, 48, dt, 7000), 107.7254902, 1e-7);
}

// The windows' scans with the worked examples: the range is the exact step
// value, so an accumulated counter is what gives 17.999999999999986, not 18.
struct PassiveCase {
    double source_level, noise_level, rc, d, k, range;
};

double passive_allowed_loss(const PassiveCase& c) {
    const common::Band band = common::band_centre(8000, 15000);
    // The threshold takes 2·RC as its time.
    const double dt = common::detection_threshold(band.width, c.d, 2 * c.rc);
    return common::passive_sonar_equation(c.source_level, 24.5, c.noise_level, dt, band.width);
}

// The passive windows' scan, 0.1 to 500 km by 0.1, over that band's loss.
std::optional<common::ScanMatch> passive_scan(double k, double allowed) {
    // Absorption is taken at the band centre in kHz, with 0 as the second argument.
    const double alpha = common::thorp_absorption(common::band_centre(8000, 15000).centre / 1000, 0);
    return range_by_scan([&](double r) { return common::propagation_loss(r, k, alpha); }, allowed, 0.1, 500, 0.1);
}

TEST(RangeByScan, PassiveExamplesToTheLastDigit) {
    const PassiveCase cases[] = {
        {112, 48, 1, 2, 20, 17.999999999999986},  // the suite window's example, spherical
        {112, 48, 1, 2, 10, 26.500000000000107},  // and "Sfer.cil."
        {142, 46, 1, 2, 10, 49.600000000000435},  // the fixed-parameter build
        {142, 46, 1, 13, 10, 46.700000000000394},
        {142, 46, 1, 0.07, 10, 55.500000000000519},
        {142, 46, 10, 2, 10, 53.300000000000487},
    };
    for (const PassiveCase& c : cases) {
        const double allowed = passive_allowed_loss(c);
        const auto match = passive_scan(c.k, allowed);
        ASSERT_TRUE(match) << c.d;
        EXPECT_EQ(match->range, c.range) << c.source_level << " " << c.d << " " << c.k;
        // A match only needs the same whole part, so the loss at the found range can differ from
        // the allowed loss by up to 1.
        EXPECT_EQ(std::floor(match->loss), std::floor(allowed));
    }
    EXPECT_NEAR(passive_allowed_loss({142, 46, 1, 2, 10, 0}), 139.7254902, 1e-7);
    EXPECT_NEAR(passive_allowed_loss({142, 46, 1, 13, 10, 0}), 135.6609234, 1e-7);
    EXPECT_NEAR(passive_allowed_loss({142, 46, 10, 2, 10, 0}), 144.7254902, 1e-7);
    EXPECT_NEAR(passive_allowed_loss({142, 46, 1, 0.07, 10, 0}), 147.0051500, 1e-7);
}

TEST(RangeByScan, ActiveExamplesToTheLastDigit) {
    const double alpha = common::thorp_absorption(9000.0 / 1000, 0);
    // 231 + 15 − 45 + 24.5 − 25 = 200.5. The loss below is doubled for the path out and back.
    const double allowed = 231 + 15 - 45 + 24.5 - common::detection_threshold(600, 10, 0.06);
    EXPECT_EQ(allowed, 200.5);
    for (auto [k, range] : {std::pair{20.0, 17.469999999998368}, std::pair{10.0, 28.897000000012333}}) {
        const auto match = range_by_scan([&](double r) { return 2 * common::propagation_loss(r, k, alpha); }, allowed,
                                         0.1, 50, 0.001);
        ASSERT_TRUE(match);
        EXPECT_EQ(match->range, range) << k;
    }
}

TEST(RangeByScan, NoMatchLeavesTheResultUnset) {
    const double allowed = passive_allowed_loss({40, 48, 1, 2, 20, 0});
    EXPECT_NEAR(allowed, 35.7254902, 1e-7);
    EXPECT_FALSE(passive_scan(20, allowed));
}

TEST(RangeByScan, TheLastMatchWinsAndTheScanRunsToItsEnd) {
    int calls = 0;
    // The losses at r = 1 to 6 are 3.1, 3.2, 7.0, 3.4, 3.5 and 3.6. All but r = 3 share the whole
    // part 3 with 3.5, so r = 6 wins, and the loss is still evaluated at every one of the 6 steps.
    const auto loss = [&](double r) {
        ++calls;
        return r == 3 ? 7.0 : 3.0 + r / 10;
    };
    const auto match = range_by_scan(loss, 3.5, 1, 6, 1);
    ASSERT_TRUE(match);
    EXPECT_EQ(match->range, 6);
    EXPECT_EQ(match->loss, 3.6);
    EXPECT_EQ(calls, 6);
}

TEST(RangeByScan, AMatchBeyondTheGraphIsStillFound) {
    // A 250 dB source is only matched past 100 km, which is still inside the 500 km scan.
    const auto match = passive_scan(20, passive_allowed_loss({250, 48, 1, 2, 20, 0}));
    ASSERT_TRUE(match);
    EXPECT_GT(match->range, 100);
    EXPECT_LT(match->range, 500);
}

}  // namespace
