// What the line techniques can tell a player about the board as it stands.
#pragma once

#include <vector>

#include "core/puzzle_arrays.h"

namespace tessa {

struct HintCell {
    int col = 0;
    int row = 0;
    Cell value = Cell::Blank;

    friend bool operator==(const HintCell&, const HintCell&) = default;
};

struct Hint {
    bool boardIsWrong = false;
    // What the first technique that decides anything decides, row by row. Empty when none does.
    std::vector<HintCell> cells;
};

// Draws nothing, and leaves the board as it is.
Hint findHint(PuzzleArrays& puzzle);

}  // namespace tessa
