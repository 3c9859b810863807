#include "core/stroke.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace tessa {
namespace {

// How far a way that rises `rise` over `steps` steps has risen after `step` of them, to the nearest cell; a
// half rounds away from the start.
int risenAfter(int step, int steps, int rise) {
    const std::int64_t doubled = 2 * static_cast<std::int64_t>(std::abs(rise)) * step + steps;
    const auto risen = static_cast<int>(doubled / (2 * static_cast<std::int64_t>(steps)));
    return rise < 0 ? -risen : risen;
}

}  // namespace

std::vector<platform::Point> cellsOnTheWay(platform::Point from, platform::Point to) {
    const platform::Point span = to - from;
    const int steps = std::max(std::abs(span.x), std::abs(span.y));
    std::vector<platform::Point> way;
    way.reserve(steps);
    for (int step = 1; step <= steps; ++step) {
        way.push_back(from +
                      platform::Point{risenAfter(step, steps, span.x), risenAfter(step, steps, span.y)});
    }
    return way;
}

}  // namespace tessa
