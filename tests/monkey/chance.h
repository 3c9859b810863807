// The monkey's dice. The same seed gives the same throws with every standard library.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <random>

#include "platform/geometry.h"

namespace tessa::test {

class Chance {
public:
    explicit Chance(std::uint32_t seed) : source_(seed) {}

    int below(int count) { return count > 0 ? static_cast<int>(source_() % count) : 0; }
    int between(int least, int most) { return least + below(most - least + 1); }
    bool oneIn(int count) { return below(count) == 0; }

    platform::Point within(platform::Rect area) {
        return {area.x + below(area.width), area.y + below(area.height)};
    }

    // There has to be at least one.
    template <typename Choices>
    auto among(const Choices& choices) {
        return *std::next(std::begin(choices), below(static_cast<int>(std::size(choices))));
    }
    template <typename T>
    T among(std::initializer_list<T> choices) {
        return among<std::initializer_list<T>>(choices);
    }

private:
    std::mt19937 source_;
};

}  // namespace tessa::test
