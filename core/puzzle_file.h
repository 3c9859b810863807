// Single-puzzle files on disk, and between them and the puzzle in hand.
#pragma once

#include <optional>
#include <string_view>

#include "core/puzzle_format.h"
#include "platform/clock.h"

namespace tessa {

// Changes no shared data. Throws what readFile and decodePuzzle throw.
PuzzleFile loadPuzzleFile(std::u16string_view path);

// Nothing when the file cannot be read at all.
std::optional<PuzzleSummary> loadPuzzleSummary(std::u16string_view path);

// Sets the size, clues, texts, level, date, ranking, solved marks, hint flag and colour mode. The path, the
// grids, the play time and the author kind are the caller's.
void takeIntoHand(const PuzzleFile& puzzle);

// What a save does to the solved marks: a player's number adds that player's.
constexpr int kKeepSolvedMarks = -1;
constexpr int kClearSolvedMarks = -1000;

// The play screen's save. Once the puzzle is solved, the board, the marks and the time are stored as zeros.
struct SavedGame {
    const Grid<Cell>& board;
    const Grid<ColourIndex>& picture;
    const Grid<Mark>& rowMarks;
    const Grid<Mark>& colMarks;
    AuthorKind authorKind = AuthorKind::Creator;
    platform::Ticks clockBase = 0;
    int choice = kKeepSolvedMarks;
};

// An editor's save: no progress, ranking or solved marks. The grids are cut or padded to the puzzle's size.
struct BlankPuzzle {
    Grid<Cell> drawing;
    Grid<ColourIndex> picture;
    AuthorKind authorKind = AuthorKind::Creator;
};

// The clues, texts, level, date and ranking are those in hand. A failure is reported and leaves the old file
// whole; a path of another kind is refused in silence. True when the file was written.
bool WritePuzzleFile(std::u16string_view path, const SavedGame& game);
bool WritePuzzleFile(std::u16string_view path, const BlankPuzzle& blank);

}  // namespace tessa
