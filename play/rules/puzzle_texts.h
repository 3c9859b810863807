// What the play screen says about the puzzle in hand.
#pragma once

#include <string>

#include "core/puzzle_info.h"
#include "platform/clock.h"

namespace tessa {

// The window's title while the puzzle is unsolved.
std::u16string unsolvedTitle();
// Gives a picture without a name one, and answers the window's title for the solved puzzle.
std::u16string nameSolvedPicture();

std::u16string bestTimeText(const RankEntry& best);
std::u16string analysisReport(platform::Ticks time, int ContradictionCount);

// Shows the level and the author's comment.
void mnuCom_Click(AuthorKind authorKind);

}  // namespace tessa
