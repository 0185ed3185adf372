/*
 * Tests tap_interpolation spreading 36 beam values onto 289 cells, with the beams 8 cells apart
 * and the kLeft and kRight tables weighting the four cells past each end beam.
 */
#include <gtest/gtest.h>

#include <array>

#include "common/tap_interpolation.h"

namespace {

constexpr std::array<double, 4> kLeft{0.5, 0.625, 0.75, 0.875};
constexpr std::array<double, 4> kRight{0.875, 0.75, 0.625, 0.5};

// 36 beams, 8 cells apart, onto 289 cells.
std::array<float, 289> spread(const std::array<float, 36>& beams) {
    std::array<float, 289> cells{};
    common::tap_interpolation(beams, 8, kLeft, kRight, cells);
    return cells;
}

TEST(TapInterpolation, BeamsLandOnTheirCellsAndTheEdgesTaper) {
    std::array<float, 36> beams{};
    for (int k = 0; k < 36; ++k) beams[static_cast<std::size_t>(k)] = 100.0f + k;
    beams[0] = 200;
    beams[35] = -80;
    const auto cells = spread(beams);
    // Beam k lands on cell 4 + 8k, so beam 0 sits on cell 4 and beam 35 on cell 284.
    for (int k = 0; k < 36; ++k) EXPECT_EQ(cells[static_cast<std::size_t>(4 + 8 * k)], beams[static_cast<std::size_t>(k)]) << k;
    // Edge cells scale the end beam by its table: 200·0.5 = 100 on cell 0, and −80·0.875 = −70 on
    // cell 285.
    const std::array<float, 4> left{100, 125, 150, 175}, right{-70, -60, -50, -40};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(cells[static_cast<std::size_t>(i)], left[static_cast<std::size_t>(i)]) << i;
        EXPECT_EQ(cells[static_cast<std::size_t>(285 + i)], right[static_cast<std::size_t>(i)]) << 285 + i;
    }
}

TEST(TapInterpolation, InnerCellsStepLinearlyFromOneBeamToTheNext) {
    std::array<float, 36> beams{};
    beams[0] = 200;
    beams[1] = -40;
    beams[17] = 0.1f;
    beams[18] = 0.3f;
    const auto cells = spread(beams);
    // From beam 0 (200) to beam 1 (−40) the drop of 240 splits into eight steps of 30, so cell 5
    // holds 170.
    for (int j = 1; j < 8; ++j) EXPECT_EQ(cells[static_cast<std::size_t>(4 + j)], 200 - 30.0f * j) << j;
    // Worked in double, stored in single: 0.1f + (0.3f − 0.1f)·3/8.
    const double from = 0.1f, to = 0.3f;
    EXPECT_EQ(cells[143], static_cast<float>(from + (to - from) * 3 / 8));
    // Cell 283 lies between beams 34 and 35, which are both 0 here.
    EXPECT_EQ(cells[283], 0.0f);
}

}  // namespace
