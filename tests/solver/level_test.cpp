/*
 * Runs EstimateLevel over a table of sizes, decision counts and black ratios, and compares each
 * result with the level listed beside it, within the four ULPs that EXPECT_DOUBLE_EQ allows.
 */
#include "solver/level.h"

#include <gtest/gtest.h>

namespace tessa::test {
namespace {

TEST(Level, WeighsSizeDecisionsAndWhiteCellsEachUpToItsLimit) {
    const struct {
        int width, height, decisions;
        double blackRatio, level;
    } cases[] = {
        {20, 20, 5, 0.6, 2.5},  {15, 15, 0, 1, 0.28},   {100, 100, 0, 1, 5},
        {10, 10, 27, 1, 5.525}, {10, 10, 99, 1, 5.625}, {100, 100, 30, 0.5, 10},
    };
    for (const auto& [width, height, decisions, blackRatio, level] : cases) {
        EXPECT_DOUBLE_EQ(EstimateLevel(width, height, decisions, blackRatio), level);
    }
}

}  // namespace
}  // namespace tessa::test
