// Which puzzle files are too large to be played, and what the player is told about one.
#pragma once

#include <string_view>

#include "core/clues.h"

namespace tessa {

// Says so when the puzzle is too large to play.
bool refusedAsTooLarge(const Clues& clues);

// The same for the puzzle in a file, or the current puzzle of a set file, before anything is done for it. A
// file that cannot be read is left to the loader to report.
bool refusedAsTooLarge(std::u16string_view path);

}  // namespace tessa
