// From a picture to its clues.
#pragma once

#include "core/clues.h"

namespace tessa {

// The clues of the top-left `width` x `height` cells.
Clues BuildCluesFromDrawing(const Grid<Cell>& drawing, int width, int height);

}  // namespace tessa
