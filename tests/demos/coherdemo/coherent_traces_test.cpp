/*
 * Checks the sample table of one pass of coherent traces and how draw_traces and
 * draw_trace_samples turn it into circles on a RecordingSurface. trace_samples supplies (i, h)
 * pairs, and each drawing call puts three circles per sample, red, blue and black, each placed
 * from the sample's i and lowered by its h from a baseline. The drawn positions are checked
 * against the samples, so a change to the table or to the layout shows up here.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <algorithm>

#include "demos/coherdemo/traces.h"
#include "tests/common/recording_surface.h"

namespace {

using coherdemo::trace_samples;
namespace palette = common::palette;

TEST(CoherentTraces, SamplesOfOnePass) {
    const auto s = trace_samples();
    // 4990 samples run i from 1 to 499.9, so the step is 0.1: (499.9 − 1) / 0.1 + 1 = 4990.
    ASSERT_EQ(s.size(), 4990u);
    EXPECT_EQ(s.front().i, 1);
    EXPECT_NEAR(s.back().i, 499.9, 1e-9);
    EXPECT_NEAR(s.front().h, 1.39, 0.005);  // every trace starts on its baseline
    double highest = 0;
    for (const auto& sample : s) {
        // Exact equality: each stored h must be the very value trace_displacement returns for that
        // i, not a recomputation with other rounding.
        ASSERT_EQ(sample.h, coherdemo::trace_displacement(sample.i));
        highest = std::max(highest, std::fabs(sample.h));
    }
    EXPECT_GT(highest, 990);
    EXPECT_LT(highest, 1000);
    // The envelope changes sign at i = 100π, where the traces pinch to their baselines.
    EXPECT_LT(std::fabs(coherdemo::trace_displacement(100 * 3.141592653589793)), 1e-9);
}

TEST(CoherentTraces, APassDrawsRedBlueAndBlackCirclesPerSample) {
    RecordingSurface s;
    coherdemo::draw_traces(s, 1000, 7400);
    EXPECT_EQ(s.clears, 1);
    EXPECT_TRUE(s.points.empty() && s.lines.empty());
    ASSERT_EQ(s.circles.size(), 14970u);
    const auto samples = trace_samples();
    for (std::size_t k = 0; k < samples.size(); ++k) {
        const auto [i, h] = samples[k];
        const auto& red = s.circles[3 * k];
        const auto& blue = s.circles[3 * k + 1];
        const auto& black = s.circles[3 * k + 2];
        ASSERT_EQ(red.c, palette::red);
        ASSERT_EQ(blue.c, palette::blue);
        ASSERT_EQ(black.c, palette::black);
        ASSERT_TRUE(red.r == 4 && blue.r == 4 && black.r == 4);
        // The red baseline is fixed at 4200, while the blue and black baselines are draw_traces'
        // second and third arguments, here 1000 and 7400.
        ASSERT_EQ(red.x, static_cast<float>(3000 + 18.4 * i));
        ASSERT_EQ(red.y, static_cast<float>(4200 - h));
        ASSERT_EQ(blue.x, red.x);
        ASSERT_EQ(blue.y, static_cast<float>(1000 - h));
        ASSERT_EQ(black.x, static_cast<float>(3500 + 19.8 * i));
        ASSERT_EQ(black.y, static_cast<float>(7400 - h));
    }
    // First sample, i = 1: 3000 + 18.4 = 3018.4 and 3500 + 19.8 = 3519.8; last, i = 499.9: about
    // 12198.2 and 13398.0.
    EXPECT_FLOAT_EQ(s.circles[0].x, 3018.4f);
    EXPECT_FLOAT_EQ(s.circles[2].x, 3519.8f);
    EXPECT_NEAR(s.circles[14967].x, 12198, 1);
    EXPECT_NEAR(s.circles[14969].x, 13398, 1);
}

// At 4200 the blue copy lies exactly on the red reference and, drawn after
// each red circle, hides it.
TEST(CoherentTraces, BlueOverRedAtTheReferenceBaseline) {
    RecordingSurface s;
    coherdemo::draw_traces(s, 4200, 4000);
    for (std::size_t k = 0; k < s.circles.size(); k += 3) {
        ASSERT_EQ(s.circles[k + 1].x, s.circles[k].x);
        ASSERT_EQ(s.circles[k + 1].y, s.circles[k].y);
    }
    // Black on baseline 4000 minus red on 4200 gives −200 for the same h.
    EXPECT_NEAR(s.circles[2].y - s.circles[0].y, -200, 0.001);
}

TEST(CoherentTraces, APassDrawnInPiecesIsTheSamePass) {
    RecordingSurface whole, pieces;
    coherdemo::draw_trace_samples(whole, 5000, 4000, 0, 4990);
    coherdemo::draw_trace_samples(pieces, 5000, 4000, 0, 1);
    coherdemo::draw_trace_samples(pieces, 5000, 4000, 1, 2500);
    // The pieces meet end to end, and an end of 9999, past the 4990 samples, must add no circles,
    // or the counts would differ.
    coherdemo::draw_trace_samples(pieces, 5000, 4000, 2500, 9999);
    ASSERT_EQ(pieces.circles.size(), whole.circles.size());
    for (std::size_t k = 0; k < whole.circles.size(); ++k) {
        ASSERT_EQ(pieces.circles[k].x, whole.circles[k].x);
        ASSERT_EQ(pieces.circles[k].y, whole.circles[k].y);
        ASSERT_EQ(pieces.circles[k].c, whole.circles[k].c);
    }
}

}  // namespace
