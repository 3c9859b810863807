// The hint: what the player is told about the board, and how often.
#pragma once

#include "play/rules/game.h"

namespace tessa {

void mnuHint_Click(Game& game);

}  // namespace tessa
