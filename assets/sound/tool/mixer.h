// From a score to its sound: the voices balanced and placed, the room, and the joining of a loop.
#pragma once

#include <array>

#include "assets/sound/tool/score.h"

namespace tessa {

using Stereo = std::array<Samples, 2>;

// Every sample lies well inside -1 to 1.
Stereo perform(const Score& score);

}  // namespace tessa
