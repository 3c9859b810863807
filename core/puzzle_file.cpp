/*
 * Loads and saves single puzzles, joining the shared puzzle in hand to the format in
 * puzzle_format. Loading and taking into hand are separate steps, so a file that fails to decode
 * leaves the shared data as it was. Both saves start from an unplayed puzzle built by
 * puzzleInHand, and the play screen's save adds the solved marks, the ranking and, while unsolved,
 * the progress.
 */
#include "core/puzzle_file.h"

#include <algorithm>
#include <limits>

#include "core/messages.h"
#include "core/paths.h"
#include "core/puzzle_data.h"

namespace tessa {
namespace {

// What both kinds of save have in common.
PuzzleFile puzzleInHand(const Grid<Cell>& board, const Grid<ColourIndex>& picture, AuthorKind authorKind) {
    PuzzleFile puzzle = PuzzleFile::unplayed(cluesInHand());
    const Grid<Cell> cells = board.resized(puzzle.width(), puzzle.height());
    const auto decided = std::ranges::count_if(cells, [](Cell cell) { return cell != Cell::Blank; });
    // This replaces the word from unplayed, which was made with the clue total. Three decided
    // cells give 0x2B5D17C7.
    puzzle.statusWord = static_cast<std::uint32_t>(decided) ^ kStatusPlain;
    puzzle.authorKind = authorKind;
    puzzle.info = infoInHand();
    puzzle.picture = picture.resized(puzzle.width(), puzzle.height());
    return puzzle;
}

// The result is meant for the file; gintSolvedBy itself stays as it is. With marks 1, choice 2
// gives 3, and a choice that is neither kClearSolvedMarks nor a player keeps 1.
SolvedMask solvedMarksAfter(int choice) {
    if (choice == kClearSolvedMarks) return 0;
    const bool isPlayer = choice >= 1 && choice <= kPlayerCount;
    return isPlayer ? gintSolvedBy | solvedBit(choice) : gintSolvedBy;
}

void addProgress(PuzzleFile& puzzle, const SavedGame& game) {
    const platform::Ticks played = platform::ticks() - game.clockBase;
    // The clamp comes before the cast, so a clock base in the future gives 0 and a very long game
    // gives the largest int.
    puzzle.playTime =
        static_cast<int>(std::clamp<platform::Ticks>(played, 0, std::numeric_limits<int>::max()));
    puzzle.board = game.board.resized(puzzle.width(), puzzle.height());
    puzzle.rowMarks = game.rowMarks.resized(glngRowClueSlots, puzzle.height());
    puzzle.colMarks = game.colMarks.resized(puzzle.width(), glngColClueSlots);
}

bool write(std::u16string_view path, const PuzzleFile& puzzle) {
    // The path is checked before encoding, and this false comes without a message box, unlike a
    // failed write.
    if (!hasExtension(path, kPuzzleExtension)) return false;
    return writeFileOrReport(path, encodePuzzle(puzzle));
}

}  // namespace

PuzzleFile loadPuzzleFile(std::u16string_view path) {
    return decodePuzzle(platform::readFile(path));
}

std::optional<PuzzleSummary> loadPuzzleSummary(std::u16string_view path) {
    try {
        return summarisePuzzle(platform::readFile(path));
    } catch (const platform::FileError&) {
        return std::nullopt;
    }
}

// gblnSolved is not touched, though the play screen's save depends on it.
void takeIntoHand(const PuzzleFile& puzzle) {
    setCluesInHand(puzzle.clues);
    setInfoInHand(puzzle.info);
    setRankingInHand(puzzle.ranking);
    gintSolvedBy = puzzle.solvedBy;
    gblnHintUsed = puzzle.hintUsed();
    gblnColorMode = puzzle.inColour();
}

bool WritePuzzleFile(std::u16string_view path, const SavedGame& game) {
    PuzzleFile puzzle = puzzleInHand(game.board, game.picture, game.authorKind);
    puzzle.solvedBy = solvedMarksAfter(game.choice);
    puzzle.ranking = rankingInHand();
    // Skipping this leaves the zero grids and play time from unplayed; the status word still
    // counts the decided cells of `game.board`.
    if (!gblnSolved) addProgress(puzzle, game);
    return write(path, puzzle);
}

bool WritePuzzleFile(std::u16string_view path, const BlankPuzzle& blank) {
    return write(path, puzzleInHand(blank.drawing, blank.picture, blank.authorKind));
}

}  // namespace tessa
