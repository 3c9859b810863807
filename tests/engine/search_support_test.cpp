/*
 * Checks the routines around the line solving techniques: writing a cell, finishing lines without
 * clues, saving and undoing a probe, and laying a block from the edge. Single lines are tested
 * with LentLine, whole boards with a fixture that adds done flags and the two result flags. A
 * probe has a fixed order: StokStok() saves the state, cells are tried, and MotoMoto() records the
 * outcome and restores the state.
 */
#include <gtest/gtest.h>

#include "tests/engine/lent_line.h"
#include "tests/engine/painted_board.h"

namespace tessa::test {
namespace {

class AnalysedBoard : public PaintedBoard {
protected:
    // lend() registers no done flags, so they have to be lent after it. It also sets the sizes
    // used here.
    void lendWithFlags(const Rows& rows) {
        lend(rows);
        rowDone.assign(height, 0);
        columnDone.assign(width, 0);
        Set_YT_Pointer(rowClues.data(), columnClues.data(), rowDone.data(), columnDone.data());
        SetPointer(&silent, &changed, &contradiction);
    }

    std::vector<DoneFlag> rowDone, columnDone;
    Flag changed = 0;
    Flag contradiction = 0;
};

TEST(CellWriter, DecidesABlankCellAndRefusesToChangeOrInventOne) {
    const struct {
        int col, row;
        Cell value;
        std::string after;
        // A real change raises only changed. Writing the same value again raises nothing, while
        // the opposite value or a cell outside the line raises only contradiction and leaves the
        // line alone.
        bool changed, contradiction;
    } cases[] = {
        {1, 0, Cell::White, "#x", true, false},  {0, 0, Cell::Black, "#.", false, false},
        {0, 0, Cell::White, "#.", false, true},  {2, 0, Cell::Black, "#.", false, true},
        {-1, 0, Cell::Black, "#.", false, true}, {1, 1, Cell::Black, "#.", false, true},
    };
    for (const auto& expected : cases) {
        LentLine line(As::Row, "#.", {1});
        PutBlock(expected.col, expected.row, code(expected.value));
        EXPECT_EQ(line.text(), expected.after);
        EXPECT_EQ(line.changed, flag(expected.changed));
        EXPECT_EQ(line.contradiction, flag(expected.contradiction));
    }
}

TEST_F(AnalysedBoard, DecidedCellsAreDrawnUntilAContradictionAndNeverWhileSilent) {
    lendWithFlags({"...."});
    PutBlock(0, 0, code(Cell::Black));
    PutBlock(1, 0, code(Cell::White));

    // With a contradiction raised, a write to a blank cell still raises changed but neither stores
    // nor draws the cell. While silent, the next one is stored without being drawn, although the
    // contradiction is still set.
    contradiction = kSet;
    changed = 0;
    PutBlock(2, 0, code(Cell::Black));
    EXPECT_EQ(changed, kSet);

    silent = kSet;
    PutBlock(3, 0, code(Cell::Black));
    EXPECT_EQ(boardText(), Rows{"#x.#"});
    EXPECT_EQ(shown(), Rows{"#x  "});
}

TEST_F(AnalysedBoard, WithoutClueAreasACellIsDrawnAtItsOwnPlace) {
    lendWithFlags({"..", ".."});
    // The 0 switches the clue areas off, so cell (1, 0) is drawn in display cell (1, 0) instead of
    // (4, 2).
    InitTable(width, height, kRowSlots, kColumnSlots, kCell, board.data(), 0, snapshot.data());
    PutBlock(1, 0, code(Cell::Black));
    cHairi(0, 1, 0, flag(false));
    EXPECT_EQ(shown(0, 0), (Rows{" #", ". "}));
}

TEST_F(AnalysedBoard, LinesWithoutCluesAreFinishedAtTheStart) {
    lendWithFlags({"...", "..."});
    // In slot 0 the entry is the row number, so row 1 has a clue and row 0 has none.
    rowClues[1] = 1;
    columnClues[0] = columnClues[2] = 1;
    ZeroInit();
    // Row 0 and column 1 are filled with white, also where they cross lines that do have clues.
    // Only those two lines are flagged as done.
    EXPECT_EQ(boardText(), (Rows{"xxx", ".x."}));
    EXPECT_EQ(rowDone, (std::vector<DoneFlag>{kSet, 0}));
    EXPECT_EQ(columnDone, (std::vector<DoneFlag>{0, kSet, 0}));
}

TEST_F(AnalysedBoard, AProbeIsUndoneAndOnlyAHarmlessOneIsAddedToTheMask) {
    lendWithFlags({"#..", "...", "x.."});
    columnDone[2] = kSet;
    std::vector<DoneFlag> rowsSaved(height), columnsSaved(width);
    std::vector<std::int16_t> mask(board.size());
    // The white snapshot must be overwritten by StokStok(); otherwise the first undo would bring
    // back a white board.
    std::ranges::fill(snapshot, Cell::White);
    StokStok(rowDone.data(), rowsSaved.data(), columnDone.data(), columnsSaved.data());

    // Cells 8 and 1 are harmless and cell 4 fails. The flags are changed each time to show that
    // they are restored as well, including the one that was set before.
    for (const auto& [probed, fails] : {std::pair{8, false}, {4, true}, {1, false}}) {
        board[probed] = Cell::Black;
        rowDone[2] = columnDone[0] = kSet;
        contradiction = flag(fails);
        MotoMoto(mask.data(), rowDone.data(), rowsSaved.data(), columnDone.data(), columnsSaved.data());
        EXPECT_EQ(boardText(), (Rows{"#..", "...", "x.."}));
        EXPECT_EQ(rowDone, (std::vector<DoneFlag>{0, 0, 0}));
        EXPECT_EQ(columnDone, (std::vector<DoneFlag>{0, 0, kSet}));
    }
    // The mask collects the black cells of the harmless probes. Cell 0 was black in both and still
    // holds 1, so the entries are marks and not counts.
    EXPECT_EQ(mask, (std::vector<std::int16_t>{1, 1, 0, 0, 0, 0, 0, 0, 1}));
}

TEST_F(AnalysedBoard, ProbesFollowWhatWasWrittenBeforeThemAndComeBackToIt) {
    lendWithFlags({".........."});
    rowClues[0] = 5;
    std::ranges::fill(columnDone, kSet);
    std::vector<DoneFlag> rowsSaved(height), columnsSaved(width);
    std::vector<std::int16_t> mask(board.size());
    // Five cells in a line of ten have no certain place, so nothing is decided yet. The white cell
    // written next leaves cells 1 to 9, where the block covers 1 to 5 or 5 to 9, and so cell 5
    // becomes certain.
    MoreHalf();
    PutBlock(0, 0, code(Cell::White));

    silent = kSet;
    StokStok(rowDone.data(), rowsSaved.data(), columnDone.data(), columnsSaved.data());
    // The second round must find the same cell again, which shows that undoing the first left
    // nothing behind.
    for (int probe = 0; probe < 2; ++probe) {
        MoreHalf();
        EXPECT_EQ(boardText(), Rows{"x....#...."});
        MotoMoto(mask.data(), rowDone.data(), rowsSaved.data(), columnDone.data(), columnsSaved.data());
        EXPECT_EQ(boardText(), Rows{"x........."});
    }
}

TEST_F(AnalysedBoard, TheProbedCellIsMarkedEvenWhileSilent) {
    lendWithFlags({"..", ".."});
    silent = kSet;
    cHairi(1, 0, 1, flag(true));
    EXPECT_EQ(shownAt(kRowSlots + 1, kColumnSlots), kUntouched ^ platform::rgb(0, 255, 0));
    // The mark is an inversion, so drawing it a second time removes it.
    cHairi(1, 0, 1, flag(true));
    cHairi(0, 1, 1, flag(false));
    EXPECT_EQ(shown(), (Rows{"  ", ". "}));
}

TEST(EdgeProbe, LaysTheWholeBlockWithoutRaisingAFlag) {
    const struct {
        std::string before;
        LineClues clues;
        int probed;
        std::string after;
        bool done;
    } cases[] = {
        {"x#........", {3, 2}, 1, "x###x.....", false},
        {"......#x##", {2, 4, 2, 0}, 6, "..x####x##", false},
        {"#x#..", {1, 3}, 2, "#x###", true},
        {"..#x#", {3, 1}, 2, "###x#", false},
        {"..#..", {3}, 2, "..#..", false},
        // A block that leaves the line, and one without a clue.
        {"xx#.", {5}, 2, "xx##", true},
        {"#x#..", {1}, 2, "#x#..", false},
    };
    for (const auto& [before, clues, probed, after, done] : cases) {
        for (const As kind : {As::Row, As::Column}) {
            SCOPED_TRACE(before);
            LentLine line(kind, before, clues);
            // A lent column is column 0 of the board, so the probed place becomes its row.
            S_Hashi(kind == As::Row ? probed : 0, kind == As::Row ? 0 : probed);
            EXPECT_EQ(line.text(), after);
            EXPECT_EQ(line.done != 0, done);
            // This holds even where the block of 5 has just two cells left.
            EXPECT_EQ(line.changed | line.contradiction, 0);
        }
    }
}

}  // namespace
}  // namespace tessa::test
