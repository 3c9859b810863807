/*
 * Checks which cells a hint names, and that finding one leaves the puzzle as it was. hintFor
 * builds the clues from one picture, paints another on the board and returns the named cells as
 * text, so each test compares a picture of the hint.
 */
#include "solver/hint.h"

#include <gtest/gtest.h>

#include "engine/tessa32.h"
#include "solver/clue_builder.h"
#include "tests/support/board_text.h"

namespace tessa::test {
namespace {

const BoardText kPicture = {".###.", "##.##", "#####", "....."};
const BoardText kWrong = {"wrong"};

// The cells that the hint names, on an empty board, or kWrong.
BoardText hintFor(const BoardText& picture, const BoardText& painted) {
    const Grid<Cell> board = boardFrom(painted);
    PuzzleArrays puzzle(BuildCluesFromDrawing(boardFrom(picture), board.width(), board.height()),
                        ClueAreas::Shown, 10);
    puzzle.BoardGrid.assign(board);
    // Every line is marked as done, so a hint that trusted these marks would find nothing to look
    // at.
    puzzle.RowDone.fill(kSet);
    puzzle.ColDone.fill(kSet);

    const Hint hint = findHint(puzzle);
    EXPECT_EQ(textOf(puzzle.BoardGrid), painted);
    EXPECT_EQ(puzzle.SilentFlag | puzzle.ChangedFlag | puzzle.ContradictionFlag, 0);
    // Column -1 is a deliberate mistake: the engine must report it in this puzzle's own flag,
    // which the hint may have exchanged for others while it worked.
    PutBlock(-1, 0, code(Cell::Black));
    EXPECT_EQ(puzzle.ContradictionFlag, kSet) << "the engine has not been given the puzzle's flags back";
    EXPECT_TRUE(
        std::ranges::is_sorted(hint.cells, {}, [](HintCell at) { return std::pair(at.row, at.col); }));
    if (hint.boardIsWrong) return kWrong;

    Grid<Cell> named(board.width(), board.height());
    for (const auto& [col, row, value] : hint.cells) named.at(col, row) = value;
    return textOf(named);
}

TEST(Hint, LinesWithoutCluesComeBeforeAnyTechnique) {
    // Row 3 has no clues, so its open cells are white. The one already marked is not named again.
    EXPECT_EQ(hintFor(kPicture, {".....", ".....", ".....", ".x..."}),
              (BoardText{".....", ".....", ".....", "x.xxx"}));
}

TEST(Hint, NamesOnlyWhatTheFirstFruitfulTechniqueDecides) {
    // The crosses leave three cells for the clue 3. The middle one is black already, so only its
    // neighbours are named.
    EXPECT_EQ(hintFor({"..###..", ".......", "......."}, {"xx.#.xx", "xxxxxxx", "xxxxxxx"}),
              (BoardText{"..#.#..", ".......", "......."}));
    // The overlap finds nothing here, and the next technique does not solve the whole board.
    EXPECT_EQ(
        hintFor({"#....", ".#...", "..#..", "...#.", "....#"}, {".....", ".....", "..#..", ".....", "....."}),
        (BoardText{"..x..", "..x..", "xx.xx", "..x..", "..x.."}));
}

TEST(Hint, NamesNothingWhereOnlyAnAssumptionWouldHelp) {
    EXPECT_EQ(hintFor({"#.", ".#"}, {"..", ".."}), (BoardText{"..", ".."}));
}

TEST(Hint, AMistakeIsFoundEvenWhereCellsCouldStillBeNamed) {
    // The clueless last row could still yield a hint, but four black cells break the clue 3 and
    // that is reported first.
    EXPECT_EQ(hintFor(kPicture, {"####.", ".....", ".....", "....."}), kWrong);
    EXPECT_EQ(hintFor(kPicture, {".....", ".....", ".....", "#...."}), kWrong);
}

}  // namespace
}  // namespace tessa::test
