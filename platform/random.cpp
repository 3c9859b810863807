#include "platform/random.h"

#include <chrono>
#include <random>

#include "platform/steered.h"

namespace platform {

namespace {

std::mt19937 generator(kFirstSeed);

}  // namespace

void seedRandom(std::uint32_t seed) {
    generator.seed(seed);
}

void seedRandomFromClock() {
    // A test that holds the clock still wants the same run every time.
    if (steered().now) return;
    seedRandom(static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

float randomFraction() {
    auto& queued = steered().randomFractions;
    // A float holds 24 bits exactly; more could round up to 1.
    if (queued.empty()) return static_cast<float>(generator() >> 8) * 0x1p-24F;
    const float fraction = queued.front();
    queued.pop_front();
    return fraction;
}

int randomBelow(int count) {
    const auto drawn = static_cast<int>(randomFraction() * static_cast<float>(count));
    return std::max(std::min(drawn, count - 1), 0);
}

}  // namespace platform
