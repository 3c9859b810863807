/*
 * Copies the puzzle in hand between the shared variables and the values Clues, PuzzleInfo and
 * Ranking. The getters build fresh values, so changing one has no effect on the shared data until
 * it goes back through its setter.
 */
#include "core/puzzle_data.h"

#include <algorithm>
#include <utility>

namespace tessa {

Clues cluesInHand() {
    // The size is set on its own on the way to an editor, so the arrays may still have their former shapes.
    return {gintRowClues.reshaped(glngPuzzleHeight, glngRowClueSlots),
            gintColClues.reshaped(glngPuzzleWidth, glngColClueSlots)};
}

void setCluesInHand(Clues clues) {
    // The size and slot counts are read before the tables are moved out of `clues`, which width()
    // and height() depend on.
    glngPuzzleWidth = clues.width();
    glngPuzzleHeight = clues.height();
    glngRowClueSlots = clues.rows.slotCount();
    glngColClueSlots = clues.columns.slotCount();
    gintRowClues = std::move(clues.rows);
    gintColClues = std::move(clues.columns);
}

PuzzleInfo infoInHand() {
    // The values are matched by position, so this order must follow the members of PuzzleInfo.
    return {gstrHint, gstrAnswer, gstrAuthor, gstrPrizeWord, glngLevel, gdatPrizeDate};
}

void setInfoInHand(const PuzzleInfo& info) {
    gstrHint = info.hint;
    gstrAnswer = info.answer;
    gstrAuthor = info.author;
    gstrPrizeWord = info.prizeWord;
    glngLevel = info.level;
    gdatPrizeDate = info.prizeDate;
}

Ranking rankingInHand() {
    Ranking ranking;
    for (int rank = 0; rank < kRankCount; ++rank) {
        // The three arrays are parallel: one index stands for one rank in each.
        ranking[rank] = {gstrRankName[rank], glngRankTime[rank], gstrRankComment[rank]};
    }
    return ranking;
}

void setRankingInHand(const Ranking& ranking) {
    for (int rank = 0; rank < kRankCount; ++rank) {
        gstrRankName[rank] = ranking[rank].name;
        glngRankTime[rank] = ranking[rank].time;
        gstrRankComment[rank] = ranking[rank].comment;
    }
}

bool RankingHasEntries() {
    // One entry with another name or time than the empty ones is enough; a comment alone does not
    // count.
    return !std::ranges::all_of(rankingInHand(), &RankEntry::empty);
}

}  // namespace tessa
