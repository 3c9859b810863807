// The program's pseudo-random numbers.
#pragma once

#include <cstdint>

namespace platform {

// Until it is seeded the source gives the same sequence in every run.
constexpr std::uint32_t kFirstSeed = 1;
void seedRandom(std::uint32_t seed);
void seedRandomFromClock();

// At least 0 and less than 1.
float randomFraction();
// 0 to count - 1.
int randomBelow(int count);

}  // namespace platform
