// Which of the play screen's commands may run.
#pragma once

#include "play/rules/game.h"

namespace tessa {

// Sets all the play screen's menu items from the state of things alone, so an item comes back when whatever
// disabled it has passed.
void setPlayItemStates(const Game& game, bool rolledUp);

}  // namespace tessa
