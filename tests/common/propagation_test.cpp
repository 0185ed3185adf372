/*
 * Checks the Thorp absorption, the spreading loss and their sum against worked values, and checks
 * the last frequency of the reference curve.
 */
#include <gtest/gtest.h>

#include "common/propagation.h"
#include "common/stepped_loop.h"

namespace {

using common::thorp_absorption;

TEST(ThorpAbsorption, WithAndWithoutItsConstantTerm) {
    struct Case {
        double f_khz, constant, alpha;
    };
    // Each row gives a frequency in kHz, the constant added to the absorption and the expected
    // dB/km; f = 0 leaves only the constant.
    const Case cases[] = {
        {1, 0.003, 0.0630287186},          // the propagation window's initial input
        {10, 0.003, 1.0818908535},         // its worked example
        {0, 0.003, 0.003},                 // the constant alone
        {9, 0, 0.8959897141},              // active range example
        {10.954451150103322, 0, 1.2696143120},  // centre of the 8 to 15 kHz band
        {100, 0.003, 31.2217843272},
    };
    for (const Case& c : cases) EXPECT_NEAR(thorp_absorption(c.f_khz, c.constant), c.alpha, 5e-10) << c.f_khz;
}

TEST(ThorpAbsorption, TheFrequencyEntersOnlySquared) {
    for (double f : {0.5, 10.0, 99.99}) EXPECT_EQ(thorp_absorption(-f, 0.003), thorp_absorption(f, 0.003));
}

// The reference curve's last point is at 99.99 kHz, accumulated from 0 by
// 0.01: its alpha is 31.2196 dB/km, drawn at y = 6491.70 twips.
TEST(ThorpAbsorption, TheReferenceCurveEndsAt99_99Khz) {
    double last = 0;
    int points = 0;
    common::stepped_loop(0, 100, 0.01, [&](double f) {
        last = f;
        ++points;
    });
    // stepped_loop from 0 to 100 by 0.01 yields 10000 values, so the curve stops short of 100.
    EXPECT_EQ(points, 10000);
    EXPECT_NEAR(thorp_absorption(last, 0.003), 31.21958, 1e-5);
    // The curve is plotted at y = 8240 − 56·alpha twips.
    EXPECT_NEAR(8240 - 56 * thorp_absorption(last, 0.003), 6491.70, 0.005);
}

TEST(SpreadingLoss, BothLaws) {
    const double spherical = common::spreading_coefficient(common::SpreadingLaw::Spherical);
    const double cylindrical = common::spreading_coefficient(common::SpreadingLaw::SphericalThenCylindrical);
    // The values fit 60 + coefficient·log10(R): at R = 20 that is 60 + 20·1.30103 = 86.0206 and 60
    // + 10·1.30103 = 73.0103.
    EXPECT_EQ(spherical, 20);
    EXPECT_EQ(cylindrical, 10);
    EXPECT_EQ(common::spreading_loss(1, spherical), 60);
    EXPECT_NEAR(common::spreading_loss(20, spherical), 86.0206, 1e-4);
    EXPECT_NEAR(common::spreading_loss(20, cylindrical), 73.0103, 1e-4);
}

TEST(PropagationLoss, AddsAbsorptionToSpreading) {
    // Absorption adds alpha·R: at R = 0.1 that is 40 + 0.127 = 40.127. Doubling the loss at 9 kHz
    // gives 80.179.
    EXPECT_NEAR(common::propagation_loss(0.1, 20, 1.2696143120), 40.127, 1e-3);
    EXPECT_NEAR(2 * common::propagation_loss(0.1, 20, 0.8959897141), 80.179, 1e-3);
    EXPECT_NEAR(common::propagation_loss(18, 20, 1.2696143120), 107.9585, 1e-4);
}

}  // namespace
