/*
 * Checks the correlation helpers: turning a decibel S/N into a correlation coefficient, the
 * arcsine law for clipped signals, the output deviation of the integrating correlator, and the
 * mapping of uniform draws to noise. The helpers that return an optional return nothing when the
 * result would not fit the type. The noisy correlation curve draws nothing for the same inputs.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "common/correlation.h"
#include "common/correlation_curves.h"

namespace {

struct SnrRow {
    double snr_db, rho, clipped;
};

TEST(Correlation, SnrToCoefficientToClippedValue) {
    // ρ fits 1/(1 + 10^(−dB/10)): 0 dB gives 0.5, 10 dB gives 10/11 = 0.909091 and −10 dB gives
    // 1/11.
    constexpr std::array<SnrRow, 4> rows{{
        {0, 0.5, 0.333502},
        {10, 0.909091, 0.726813},
        {-10, 0.090909, 0.057984},
        {20, 0.990099, 0.910803},
    }};
    for (const SnrRow& r : rows) {
        const double rho = common::correlation_from_snr(r.snr_db).value();
        EXPECT_NEAR(rho, r.rho, 5e-7) << r.snr_db;
        EXPECT_NEAR(common::arcsine_law(rho, 1e-9), r.clipped, 5e-7) << r.snr_db;
    }
}

TEST(Correlation, ArcsineLawAtFullCorrelationStaysFinite) {
    EXPECT_NEAR(common::arcsine_law(1, 1e-8), 1.000507, 5e-7);
    EXPECT_NEAR(common::arcsine_law(-1, 1e-8), -1.000507, 5e-7);
    EXPECT_EQ(common::arcsine_law(0, 0), 0);
}

TEST(Correlation, AnSnrPastTheRangeOfADoubleGivesNoCoefficient) {
    // ±3100 dB would need 10^310, past a double's range, while ±3000 dB needs 10^300 and still
    // fits.
    for (double snr : {3100.0, -3100.0, 1e308, -1e308}) EXPECT_FALSE(common::correlation_from_snr(snr)) << snr;
    EXPECT_NEAR(common::correlation_from_snr(3000).value(), 1, 1e-15);
    EXPECT_GT(common::correlation_from_snr(-3000).value(), 0);
}

TEST(Correlation, OutputDeviationOfTheIntegratedCorrelator) {
    EXPECT_NEAR(common::clipped_output_deviation(1, 1000, 2000).value(), 0.010878, 5e-7);
    EXPECT_NEAR(2.5 * common::clipped_output_deviation(1, 1000, 2000).value(), 0.027195, 5e-7);
    EXPECT_NEAR(common::clipped_output_deviation(0.1, 0, 1000).value(), 0.034399, 5e-7);
    // A deviation too small for single precision comes out as 0.0f. Only one that is too large
    // fails.
    EXPECT_EQ(common::clipped_output_deviation(1e300, 0, 1e300).value(), 0.0f);
}

TEST(Correlation, OutputDeviationUndefinedEndsInNothing) {
    struct Case {
        double rc, f1, f2;
    };
    constexpr std::array<Case, 5> cases{{
        {0, 1000, 2000},    // no integration
        {1, 2000, 2000},    // no band
        {1, 3000, 2000},    // a negative band
        {-1, 1000, 2000},   // a negative time constant
        {1e-300, 0, 1e-20}, // a deviation past the single-precision range
    }};
    for (const Case& c : cases) EXPECT_FALSE(common::clipped_output_deviation(c.rc, c.f1, c.f2)) << c.rc << ' ' << c.f2;
}

TEST(Correlation, NoiseSamplesAreWholeThousandthsFromMinusOneToOne) {
    // The draw u fits (Int(2001·u) − 1000)/1000, so 0.25 gives Int(500.25) = 500 and so −0.5.
    EXPECT_EQ(common::noise_thousandths(0.0f), -1.0f);
    EXPECT_EQ(common::noise_thousandths(0.5f), 0.0f);
    EXPECT_EQ(common::noise_thousandths(0.25f), -0.5f);  // Int(500.25) = 500
    EXPECT_EQ(common::noise_thousandths(1 - 0x1p-24f), 1.0f);  // the largest draw
    EXPECT_EQ(common::noise_thousandths(0.7f), static_cast<float>(400.0 / 1000));  // Int(1400.7) = 1400
}

}  // namespace
