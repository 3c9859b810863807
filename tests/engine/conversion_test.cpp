/*
 * Tests the steps from a picture to a drawing: cPreView() reduces it to black and white,
 * cTransBmp() reads the black pixels into the cells, and cRev() inverts the cells. The drawing is
 * a square array whose rows are kDrawingSide cells apart, however small the puzzle in it is.
 */
#include "tests/engine/painted_board.h"

namespace tessa {
namespace {

using platform::Colour;
using platform::DeviceContext;
using platform::kBlack;
using platform::kWhite;
using platform::rgb;

class Conversion : public test::PaintedBoard {
protected:
    void lendDrawing(int columns, int rows) {
        board.assign(kDrawingSide * kDrawingSide, Cell::White);
        InitTable(columns, rows, 0, 0, kCell, board.data(), kSet, board.data());
    }
    Cell at(int col, int row) const { return board[row * kDrawingSide + col]; }
};

TEST_F(Conversion, APixelIsWhiteFromJustBelowTheThresholdOfItsChannel) {
    // The threshold is 128, and 126 gives black where 127 gives white. For channels 1 to 3 the
    // other two values pull the opposite way, so mixing them in would fail. An unknown channel
    // draws nothing.
    const struct {
        int channel;
        Colour source, expected;
    } cases[] = {{0, rgb(128, 128, 126), kBlack}, {0, rgb(128, 128, 127), kWhite},
                 {1, rgb(126, 255, 255), kBlack}, {1, rgb(127, 0, 0), kWhite},
                 {2, rgb(255, 126, 255), kBlack}, {2, rgb(0, 127, 0), kWhite},
                 {3, rgb(255, 255, 126), kBlack}, {3, rgb(0, 0, 127), kWhite},
                 {4, kBlack, kUntouched},         {-1, kBlack, kUntouched}};
    for (const auto [channel, colour, expected] : cases) {
        DeviceContext source(3, 2, colour);
        DeviceContext preview(3, 2, kUntouched);
        // Only 2 by 1 pixels of the 3 by 2 are asked for, so column 2 and row 1 must stay
        // untouched.
        cPreView(&preview, &source, channel, 128, 2, 1);
        EXPECT_EQ(preview.pixel({1, 0}), expected) << channel << ' ' << std::hex << colour;
        EXPECT_EQ(preview.pixel({2, 0}), kUntouched);
        EXPECT_EQ(preview.pixel({0, 1}), kUntouched);
    }
}

TEST_F(Conversion, OnlyPureBlackBecomesBlackUpToOneLineBeyondThePuzzle) {
    lendDrawing(20, 15);
    DeviceContext source(30, 15, kBlack);
    source.setPixel({3, 2}, rgb(1, 1, 1));
    cTransBmp(&source);
    EXPECT_EQ(at(3, 2), Cell::Blank);
    // The puzzle has columns 0 to 19, so column 20 is the one line beyond it. Column 21 and row 16
    // are not reached and keep the white of lendDrawing().
    EXPECT_EQ(at(20, 14), Cell::Black);
    EXPECT_EQ(at(20, 15), Cell::Blank) << "below the picture";
    EXPECT_EQ(at(21, 0), Cell::White);
    EXPECT_EQ(at(0, 16), Cell::White);
}

TEST_F(Conversion, InvertingCoversTheWholeArray) {
    lendDrawing(10, 10);
    board[0] = Cell::Blank;
    cRev();
    EXPECT_EQ(at(0, 0), Cell::Black);
    // Far outside the 10 by 10 puzzle. White turns blank and then black, so inverting twice does
    // not bring white back.
    EXPECT_EQ(at(103, 103), Cell::Blank);
    cRev();
    EXPECT_EQ(at(0, 0), Cell::Blank);
    EXPECT_EQ(at(103, 103), Cell::Black);
}

}  // namespace
}  // namespace tessa
