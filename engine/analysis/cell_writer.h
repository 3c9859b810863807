// The one way in which the analysis decides a cell, and the flag through which it reports failure.
#pragma once

#include "engine/state.h"

namespace engine {

inline void flagContradiction() {
    *puzzle.contradiction = kSet;
}

inline bool contradicted() {
    return *puzzle.contradiction != 0;
}

// A cell outside the grid, or one that holds another value already, is a contradiction.
void decideCell(int col, int row, Cell value);
// The same for a cell that lies in the grid, at its place in the board.
void decideCell(Cell& cell, int col, int row, Cell value);

}  // namespace engine
