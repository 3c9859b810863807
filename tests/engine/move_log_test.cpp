/*
 * Checks the engine's log of painted moves through its own entry points. The fixture paints with
 * board coordinates, steps back and forth with undo and redo, and compares the returned code, the
 * board, the picture, the reported cell and a thumbnail. The log lives in the engine, so a test
 * has to start with lend() or HandInit() to begin with none.
 */
#include "tests/engine/painted_board.h"

namespace tessa {
namespace {

using test::Rows;

class MoveLog : public test::PaintedBoard {
protected:
    // The engine takes display coordinates, which count the clue areas, so board cell (1, 0) is
    // sent as (4, 2).
    static int paint(int button, int col, int row) {
        return HandMouseMove(button, kRowSlots + col, kColumnSlots + row);
    }
    int undo(platform::Point beam = {-1, -1}) { return step(HandUnDo, beam); }
    int redo(platform::Point beam = {-1, -1}) { return step(HandToTo, beam); }
    // The cursor works both ways: it carries the beam's cell in and comes back holding the board
    // cell that was stepped. The default (-1, -1) lies on no line.
    int step(decltype(HandUnDo) direction, platform::Point beam) {
        cursor = beam;
        return direction(&thumbnail, 2, &cursor.x, &cursor.y);
    }

    platform::Point cursor;
    platform::DeviceContext thumbnail{30, 30, kUntouched};
};

TEST_F(MoveLog, EveryKindOfMoveIsDrawnUndoneAndRedone) {
    const std::tuple<char, int, char> moves[] = {{'.', kPaintBlack, '#'}, {'x', kPaintBlack, '#'},
                                                 {'.', kPaintWhite, 'x'}, {'#', kPaintWhite, 'x'},
                                                 {'#', kPaintBlank, '.'}, {'x', kPaintBlank, '.'}};
    const auto expectCell = [&](char cell) {
        EXPECT_EQ(boardText()[0][1], cell);
        EXPECT_EQ(shown()[0], (std::string{' ', cell}));
    };
    const auto expectReplayed = [&](char cell) {
        expectCell(cell);
        EXPECT_EQ(cursor, (platform::Point{1, 0}));
        EXPECT_EQ(thumbnail.pixel({9, 23}), cell == '#' ? platform::kBlack : platform::kWhite);
    };
    for (const auto& [before, button, after] : moves) {
        SCOPED_TRACE((std::string{before, '>', after}));
        // The previous round ends with a move that could be undone, so the two kNoStep results
        // below also show that lend() empties the log.
        lend({std::string{'.', before}});
        EXPECT_EQ(redo(), kNoStep);
        EXPECT_EQ(undo(), kNoStep);
        EXPECT_EQ(paint(button, 1, 0), 1);
        expectCell(after);
        EXPECT_EQ(undo(), kLastStep);
        expectReplayed(before);
        EXPECT_EQ(redo(), kLastStep);
        expectReplayed(after);
    }
}

TEST_F(MoveLog, OnlyAMoveThatChangesACellDropsWhatCouldBeRedone) {
    lend({"...."});
    for (int col = 0; col < 3; ++col) paint(kPaintBlack, col, 0);
    EXPECT_EQ(undo(), kMoreSteps);
    EXPECT_EQ(undo(), kMoreSteps);

    // Two moves now wait to be redone. Painting black on black, an unknown button and the four
    // places just outside the grid must return 0 and keep both.
    EXPECT_EQ(paint(kPaintBlack, 0, 0), 0);
    EXPECT_EQ(paint(4, 0, 0), 0);
    for (const platform::Point at : {platform::Point{-1, 0}, {4, 0}, {0, -1}, {0, 1}}) {
        EXPECT_EQ(paint(kPaintWhite, at.x, at.y), 0);
    }
    EXPECT_EQ(redo(), kMoreSteps);

    // One redo has given "##..", with one move still waiting. This real change drops it, so column
    // 2 stays blank.
    paint(kPaintWhite, 3, 0);
    EXPECT_EQ(redo(), kNoStep);
    EXPECT_EQ(boardText(), Rows{"##.x"});
}

TEST_F(MoveLog, ACellUnderTheCrossBeamStaysLit) {
    lend({"..", ".."});
    Set_gMove(kSet);
    paint(kPaintBlack, 1, 0);
    EXPECT_EQ(shown()[0], " @");
    // The stepped cell is (1, 0). It is lit when the beam shares its row, as (0, 0) does, or its
    // column, as (1, 1) does, but not for (0, 1).
    undo({0, 0});
    EXPECT_EQ(shown()[0], " +");
    redo({1, 1});
    EXPECT_EQ(shown()[0], " @");
    undo({0, 1});
    EXPECT_EQ(shown()[0], " .");
}

TEST_F(MoveLog, AFullLogForgetsItsOldestMovesAndFindsEveryCellOfALargeBoard) {
    constexpr int kSide = 300;
    board.resize(kSide * kSide);
    InitTable(kSide, kSide, kRowSlots, kColumnSlots, kCell, board.data(), kSet, board.data());
    HandInit();
    // These are 80001 moves, of which the newest 50001 can be undone: cells 80000 down to 30000.
    // Cell 80000 is (200, 266), an index too large for 16 bits.
    for (int at = 0; at <= 80000; ++at) paint(kPaintBlack, at % kSide, at / kSide);
    EXPECT_EQ(redo(), kNoStep);

    for (int at = 80000; at >= 30000; --at) {
        ASSERT_EQ(undo(), at > 30000 ? kMoreSteps : kLastStep);
        ASSERT_EQ(cursor, (platform::Point{at % kSide, at / kSide}));
    }
    // The moves on cells 0 to 29999 were forgotten, so those cells stay black.
    EXPECT_EQ(std::ranges::count(board, Cell::Black), 30000);
}

TEST_F(MoveLog, ACopyOfTheBoardCanBePutBack) {
    lend({"#x", ".#"});
    std::vector<Cell> copy(4);
    StokChe(copy.data());
    std::ranges::fill(board, Cell::White);
    CheMoto(copy.data());
    EXPECT_EQ(boardText(), (Rows{"#x", ".#"}));
}

}  // namespace
}  // namespace tessa
