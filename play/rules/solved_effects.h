// Which of the engine's effects celebrate a puzzle: the larger it is, the quicker they have to be.
#pragma once

#include <vector>

namespace tessa {

using SolvedEffect = void (*)();

// Drawn by chance, and to be played one after the other.
std::vector<SolvedEffect> chooseSolvedEffects(int width, int height);

// cRevRev as an effect.
void blinkBoard();

}  // namespace tessa
