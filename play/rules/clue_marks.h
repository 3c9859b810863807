// Whether the board agrees with its clues, and the marks on the clue numbers.
#pragma once

#include "core/puzzle_arrays.h"
#include "platform/geometry.h"

namespace tessa {

// Only the black cells count: a solved board may have blank ones.
bool boardAgreesWithClues(const PuzzleArrays& puzzle);

// The mark of a display cell in one of the two clue areas.
Mark& ClueMarkAt(PuzzleArrays& puzzle, platform::Point cell);

// The automatic check of a cell's row and column, unless it is switched off. A line that matches has all its
// clues marked; any other loses every mark, the player's too. True when a mark changed. It draws nothing.
bool CheckClueMarks(PuzzleArrays& puzzle, int col, int row);
void checkAllClueMarks(PuzzleArrays& puzzle);

void clearClueMarks(PuzzleArrays& puzzle);

}  // namespace tessa
