// Whether a line leaves anything to decide: what all the ways of filling it agree on, found for many cells at
// once.
#pragma once

#include <cstdint>
#include <span>

#include "engine/codes.h"

namespace engine {

// The longest line that leavesNothingToDecide judges.
inline constexpr int kLongestJudgedLine = 254;

// Whether the line can be filled to match its clues, holds a blank cell, and every blank cell is black in
// some filling and white in another. No rule that decides only what every filling agrees on can then decide
// anything in it. The cells come two bits each, as the line memory holds them. A line that this does not
// judge is answered with false: one that is longer than kLongestJudgedLine, holds a cell of a value that is
// none of the three, or has a clue below 1.
bool leavesNothingToDecide(const std::uint64_t* contents, int length, std::span<const Clue> clues);

}  // namespace engine
