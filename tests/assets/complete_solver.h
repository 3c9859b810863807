// A complete solver that shares nothing with the program's: exact line solving, and backtracking.
#pragma once

#include <string>
#include <vector>

#include "core/clues.h"

namespace tessa::test {

// Rows of '#' for black and '.' for white.
using Solution = std::vector<std::string>;

// Stops at two, which is enough to tell that a puzzle is ambiguous.
std::vector<Solution> firstTwoSolutions(const Clues& clues);

}  // namespace tessa::test
