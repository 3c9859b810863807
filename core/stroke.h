// What a stroke of the pointer covers between two of its events. A fast pointer is seen cells apart, and the
// cells that it crossed on the way count as if it had been seen on each.
#pragma once

#include <vector>

#include "platform/geometry.h"

namespace tessa {

// The cells that a pointer enters on the straight way from one cell to another, as a line drawn from the
// first covers them: each after `from` up to `to`, once and in order, every one beside or corner to corner
// with the last. Empty when the two are the same cell.
std::vector<platform::Point> cellsOnTheWay(platform::Point from, platform::Point to);

}  // namespace tessa
