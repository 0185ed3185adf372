/*
 * Tests stepped_loop through count, which tallies body calls: rounding in the added step decides
 * the last value, a step that no longer moves the counter ends the loop, and so does a body
 * returning false.
 */
#include <gtest/gtest.h>

#include "common/stepped_loop.h"

namespace {

int count(double start, double end, double step) {
    int n = 0;
    common::stepped_loop(start, end, step, [&](double) { ++n; });
    return n;
}

TEST(SteppedLoop, AccumulatesItsStep) {
    EXPECT_EQ(count(0, 1, 0.01), 100);  // the accumulated counter passes 1 before reaching it
    EXPECT_EQ(count(0.1, 100, 0.001), 99900);
    double last = 0;
    common::stepped_loop(0.1, 100, 0.001, [&](double v) { last = v; });
    EXPECT_NEAR(last, 99.999, 1e-9);
    EXPECT_EQ(count(10, 0, -2.5), 5);
    EXPECT_EQ(count(1, 0, 1), 0);
}

TEST(SteppedLoop, EndsWhenTheCounterStopsMoving) {
    // A zero step runs the body once, and then the unchanged counter ends the loop.
    EXPECT_EQ(count(0, 1, 0), 1);
    EXPECT_EQ(count(-1e-20, 1, 1e-40), 1);
    EXPECT_EQ(count(1e300, 1e308, 1), 1);
    EXPECT_EQ(count(std::nan(""), 1, 1), 0);
    EXPECT_EQ(count(0, HUGE_VAL, 1e308), 2);
}

TEST(SteppedLoop, ABodyReturningFalseEndsIt) {
    int n = 0;
    common::stepped_loop(0, 10, 1, [&](double v) {
        ++n;
        return v < 3;
    });
    EXPECT_EQ(n, 4);
}

}  // namespace
