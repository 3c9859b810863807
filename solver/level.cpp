/*
 * Adds capped points for size and search to points for the white share, and scales the sum to a
 * level.
 */
#include "solver/level.h"

#include <algorithm>

namespace tessa {
namespace {

constexpr int kMostSizePoints = 2000;
constexpr int kPointsPerDecision = 80;
constexpr int kMostSearchPoints = 2200;
constexpr double kMostWhitePoints = 1000;
constexpr double kPointsPerLevel = 400;
constexpr double kHighestLevel = 10;

}  // namespace

double EstimateLevel(int width, int height, int ContradictionCount, double blackRatio) {
    const int size = std::min(width * height / 2, kMostSizePoints);
    const int search = std::min(ContradictionCount * kPointsPerDecision, kMostSearchPoints);
    const double white = (1 - blackRatio) * kMostWhitePoints;
    // A 20 by 20 board with 5 decisions and half its cells black gives (200 + 400 + 500) / 400 =
    // 2.75.
    return std::min((size + search + white) / kPointsPerLevel, kHighestLevel);
}

}  // namespace tessa
