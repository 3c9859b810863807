// Shared data: the puzzle in hand, and its place in a puzzle set.
#pragma once

#include <array>
#include <string>

#include "core/clues.h"
#include "core/puzzle_info.h"

namespace tessa {

inline int glngPuzzleWidth = 0;
inline int glngPuzzleHeight = 0;
inline int glngRowClueSlots = 0;
inline int glngColClueSlots = 0;
inline ClueTable gintRowClues;
inline ClueTable gintColClues;

Clues cluesInHand();
// Sets the size and the numbers of slots too.
void setCluesInHand(Clues clues);

inline std::u16string gstrHint;    // the title before the puzzle is solved
inline std::u16string gstrAnswer;  // the name of the picture
inline std::u16string gstrAuthor;
inline std::u16string gstrPrizeWord;
inline int glngLevel = 0;
inline double gdatPrizeDate = 0;

PuzzleInfo infoInHand();
void setInfoInHand(const PuzzleInfo& info);

inline std::array<std::u16string, kRankCount> gstrRankName;
inline std::array<int, kRankCount> glngRankTime{};
inline std::array<std::u16string, kRankCount> gstrRankComment;
inline SolvedMask gintSolvedBy = 0;

Ranking rankingInHand();
// setRankingInHand({}) clears it.
void setRankingInHand(const Ranking& ranking);
bool RankingHasEntries();

inline bool gblnHintUsed = false;
inline bool gblnSolved = false;     // the play screen shows the finished picture
inline bool gblnColorMode = false;  // a colour puzzle, or the drawing editor's colour mode
inline bool gblnAnalysing = false;  // the automatic analysis runs

// The puzzle file or drawing file. Until the play screen has read it, it may name a set file.
inline std::u16string gstrPuzzlePath;

inline bool gblnFromSet = false;
inline std::u16string gstrSetPath;
inline std::u16string gstrSetHeader;  // the whole first line
inline std::u16string gstrSetStem;
inline std::u16string gstrSetPrefix;  // folder and stem
inline int glngSetCurrent = 0;        // counted from 1
inline int glngSetCount = 0;

}  // namespace tessa
