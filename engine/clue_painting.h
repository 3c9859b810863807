// The clue numbers on the board and in the two clue windows.
#pragma once

#include "engine/codes.h"

namespace engine {

// The clues of every row and column, none of them highlighted.
void drawAllClues(const Mark* rowMarks, const Mark* columnMarks);

}  // namespace engine
