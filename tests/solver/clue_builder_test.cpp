/*
 * Checks the row and column clues counted from a drawing, and how many clue slots the tables
 * reserve.
 */
#include "solver/clue_builder.h"

#include <gtest/gtest.h>

#include "tests/support/board_text.h"

namespace tessa::test {
namespace {

TEST(ClueBuilder, CountsTheBlackRunsOfThePartOfTheDrawingThatIsInUse) {
    // Only 4 columns and 3 rows count: row 0 is read as "##x#", giving 2 and 1, and the full
    // fourth row is ignored.
    const Clues clues = BuildCluesFromDrawing(boardFrom({"##x##", "....#", "#.#.#", "#####"}), 4, 3);
    EXPECT_EQ(clues.rows, ClueTable::fromLines({{2, 1}, {}, {1, 1}}));
    EXPECT_EQ(clues.columns, ClueTable::fromLines({{1, 1}, {1}, {1}, {1}}));
}

TEST(ClueBuilder, OnlyTheRowsOfAPictureTenCellsWideGetSpareSlots) {
    const Grid<Cell> empty(kDrawingSide, kDrawingSide);
    EXPECT_EQ(BuildCluesFromDrawing(empty, 10, 10).rows.slotCount(), 5);
    EXPECT_EQ(BuildCluesFromDrawing(empty, 10, 10).columns.slotCount(), 1);
    EXPECT_EQ(BuildCluesFromDrawing(empty, 15, 10).rows.slotCount(), 1);
}

}  // namespace
}  // namespace tessa::test
