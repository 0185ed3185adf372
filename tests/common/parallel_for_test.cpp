/*
 * Checks that parallel_for calls its body exactly once for each index below n, including n = 0 and
 * 1.
 */
#include <gtest/gtest.h>

#include <vector>

#include "common/parallel_for.h"

namespace {

TEST(ParallelFor, RunsEveryIndexOnce) {
    for (std::size_t n : {0u, 1u, 7u, 1000u}) {
        std::vector<int> runs(n, 0);
        common::parallel_for(n, [&](std::size_t i) { ++runs[i]; });
        for (std::size_t i = 0; i < n; ++i) EXPECT_EQ(runs[i], 1) << n << " " << i;
    }
}

}  // namespace
