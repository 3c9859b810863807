// The commands that change the board as a whole, or the size at which it is shown.
#pragma once

#include "play/screen/stage.h"

namespace tessa {

// Undo and redo.
void mnuBack_Click(Stage& stage);
void mnuNext_Click(Stage& stage);

// The temporary save, and the way back to it.
void mnuStore_Click(Stage& stage);
void mnuRestore_Click(Stage& stage);

// Start over.
void mnuClear_Click(Stage& stage);

void mnuSizeBig_Click(Stage& stage);
void mnuSizeSmall_Click(Stage& stage);

}  // namespace tessa
