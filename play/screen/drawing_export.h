// Makes a drawing file of a solved puzzle, so that its picture can be changed in the drawing editor.
#pragma once

#include "play/screen/stage.h"

namespace tessa {

// Whether the puzzle is solved, and small enough for the editor.
bool canExportDrawing(const Game& game);

void mnuMOU_Click(Stage& stage);

}  // namespace tessa
