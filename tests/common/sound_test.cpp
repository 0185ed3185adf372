/*
 * Checks wavelength at 10, and that sinc gives exactly 1 at zero and stays within 1e-15 of 1
 * beside it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "common/sound.h"

namespace {

TEST(Sound, WavelengthAndSinc) {
    EXPECT_DOUBLE_EQ(common::wavelength(10), 0.153);
    EXPECT_EQ(common::sinc(0), 1.0);
    EXPECT_DOUBLE_EQ(common::sinc(3.14159 / 2), std::sin(3.14159 / 2) / (3.14159 / 2));
    EXPECT_NEAR(common::sinc(1e-12), 1.0, 1e-15);
}

}  // namespace
