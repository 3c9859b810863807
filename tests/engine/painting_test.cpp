/*
 * Checks what the engine draws: cells, clues, grid lines, the cross beam, clue windows and
 * thumbnails. Most tests lend a board, call one drawing function and compare pixels with the place
 * on a sheet they should have been copied from. On the number sheet a clue below 100 has its tens
 * as the column and its ones as the row; a mark adds ten columns and light adds ten rows. Several
 * drawing functions take board coordinates and others display coordinates, which differ by the
 * clue areas.
 */
#include <set>

#include "platform/clock.h"
#include "tests/engine/painted_board.h"

namespace tessa {
namespace {

using platform::Colour;
using platform::DeviceContext;
using platform::kBlack;
using platform::kWhite;
using platform::Point;
using test::Rows;

// A lit clue slot without a number is filled with this colour.
constexpr Colour kGreen = platform::rgb(0, 255, 0);

class Painting : public test::PaintedBoard {
protected:
    void repaint() { cPutNumber3VB(rowMarks.data(), columnMarks.data()); }

    // Row 1 has the clues 37 and 2, the first crossed out; column 2 has the clue 5, matched.
    void lendWithClues() {
        lend({"#x.", "x.#"});
        // Clues are stored slot by slot from the first clue, with one entry per line in each slot.
        // So 37 is in slot 0 and 2 in slot 1, though they are shown in display columns 1 and 2,
        // against the grid.
        rowClues[0 * height + 1] = 37;
        rowClues[1 * height + 1] = 2;
        // Marks follow the display instead: row by row, with the place where the clue is shown.
        // Place 1 is that of the 37.
        rowMarks[1 * kRowSlots + 1] = Mark::CrossedOut;
        columnClues[2] = 5;
        columnMarks[1 * width + 2] = Mark::Matched;
    }

    // '=' for a solid line, ':' for a dotted one, ' ' for none.
    char lineAlong(int x, int y, Point direction) const {
        std::set<Colour> seen;
        for (int i = 1; i < kCell; ++i) {
            seen.insert(
                picture.pixel(square(x, y).topLeft() + Point{i * direction.x - 1, i * direction.y - 1}));
        }
        if (seen == std::set{kBlack}) return '=';
        if (seen == std::set{kDots, kUntouched}) return ':';
        return seen == std::set{kUntouched} ? ' ' : '?';
    }
    std::string linesAcross(int x) const {
        std::string lines;
        // The loop goes one past the last row to include the closing line, so a board of 7 rows
        // gives 10 letters.
        for (int y = 0; y <= kColumnSlots + height; ++y) lines += lineAlong(x, y, {1, 0});
        return lines;
    }
    std::string linesDown(int y) const {
        std::string lines;
        for (int x = 0; x <= kRowSlots + width; ++x) lines += lineAlong(x, y, {0, 1});
        return lines;
    }

    void drawEverything(int col, int row, Context other) {
        mmPut(col, row, kSet);
        mmPut2(col, row, 0, 0);
        YousoPutPut(col, row);
        PutBlock2(col, row, -1);
        PutBlock3(col, row, kSet);
        // A negative coordinate is passed on as it is. Adding the clue area would turn -1 into 2,
        // a valid display column.
        const int x = col < 0 ? col : kRowSlots + col;
        const int y = row < 0 ? row : kColumnSlots + row;
        mmPutOne(x, y, 100, 0, 0);
        cLoadBitmapVB(x, y, 1, 0);
        PutCheck(x, y);
        cLoadBitmapVBPreview(other, other, col, row, 1, 0, 0);
    }
};

TEST_F(Painting, ARepaintDrawsDecidedCellsAndWhileSilentThoseOfTheSnapshot) {
    lend({"#x.", ".##"});
    // The snapshot reads "x.." and "..#", so it differs from the board and shows which of the two
    // was drawn. Blank cells are left untouched by a repaint.
    snapshot = {Cell::White, Cell::Blank, Cell::Blank, Cell::Blank, Cell::Blank, Cell::Black};
    for (const auto& [flag, expected] : {std::pair(0, Rows{"#x ", " ##"}), {kSet, {"x  ", "  #"}}}) {
        silent = flag;
        picture.clear(kUntouched);
        repaint();
        EXPECT_EQ(shown(), expected);
        picture.clear(kUntouched);
        NormalReDraw();
        // NormalReDraw() draws without clue areas, so the same cells are looked for from the top
        // left corner.
        EXPECT_EQ(shown(0, 0), expected);
    }
}

TEST_F(Painting, CluesStandAgainstTheGridWithTheirMarksAndAnEmptyLineShowsZero) {
    lendWithClues();
    repaint();
    EXPECT_EQ(shownAt(0, 3), kWhite);
    // The crossed out 37 is in column 3 + 10 and row 7 of the sheet, which at 15 pixels a tile is
    // (195, 105).
    EXPECT_EQ(shownAt(1, 3), from(Numbers, 195, 105));
    EXPECT_EQ(shownAt(2, 3), from(Numbers, 0, 30));
    EXPECT_EQ(shownAt(5, 0), kWhite);
    EXPECT_EQ(shownAt(5, 1), from(Numbers, 150, 75));
    EXPECT_EQ(shownAt(1, 2), kWhite);
    // Row 0 has no clues, so a single 0 stands next to the grid and the slot before it is white.
    EXPECT_EQ(shownAt(2, 2), from(Numbers, 0, 0));
    EXPECT_EQ(shownAt(2, 1), kUntouched);
}

TEST_F(Painting, EveryFifthLineIsThickAndTheCornerStaysEmpty) {
    lend(Rows(7, std::string(10, '.')));
    repaint();
    // Indices 0 and 1 are the empty corner, 2 is the top of the grid and 7 the line after five
    // rows. The bottom line after seven rows is dotted.
    EXPECT_EQ(linesAcross(0), "  =::::=::");
    EXPECT_EQ(linesAcross(kRowSlots + 9), "::=::::=::");
    EXPECT_EQ(linesAcross(kRowSlots + 10), "          ");
    EXPECT_EQ(linesDown(0), "   =::::=::::=");
    EXPECT_EQ(linesDown(kColumnSlots + 6), ":::=::::=::::=");
    // The thick line after column 10 reaches down to the very last crossing.
    EXPECT_EQ(picture.pixel(square(kRowSlots + 10, kColumnSlots + 7).topLeft() - Point{1, 1}), kBlack);
}

TEST_F(Painting, TheCellSizeChoosesTheTiles) {
    // The number tiles and the cell tiles change at different sizes: 17 uses numbers of 15 pixels
    // with the largest cell tiles, and 13 uses numbers of 11 with the second largest. A cell of 25
    // falls back to numbers of 15.
    const struct {
        int cell, pitch, sizeColumn;
    } cases[] = {{20, 19, 0},  {18, 19, 0},  {17, 15, 0}, {16, 15, 19}, {25, 15, 0}, {14, 15, 19},
                 {13, 11, 19}, {12, 11, 34}, {11, 9, 34}, {10, 9, 45},  {4, 9, 45}};
    lend({"#"});
    for (const auto [cell, pitch, sizeColumn] : cases) {
        SCOPED_TRACE(cell);
        SetBitmap(cell);
        const Point first = kOrigin + Point{1, 1};
        // The value -1 draws the cell as the board has it. Cell (0, 0) is used because its place
        // does not depend on the cell size.
        PutBlock2(0, 0, -1);
        EXPECT_EQ(picture.pixel(first), from(CellTiles, sizeColumn, kStyle * 19));

        picture.clear(kUntouched);
        cLoadBitmapVB(0, 0, 37, kSet);
        // A tile is cut to the inside of the cell. For a cell of 18 and a pitch of 19 only 17
        // pixels are copied, so the grid line survives.
        const int side = std::min(cell - 1, pitch);
        EXPECT_EQ(picture.pixel(first + Point{side - 1, 0}), from(Numbers, 3 * pitch + side - 1, 17 * pitch));
        EXPECT_EQ(picture.pixel(first + Point{side, 0}), kUntouched);
    }
}

TEST_F(Painting, TheCrossBeamLightsBothLinesAndGoesOutAgain) {
    lendWithClues();
    mmPut(2, 1, kSet);
    // Without the option the clues of both lines are lit, but no cell is drawn.
    EXPECT_EQ(shown(), (Rows{"   ", "   "})) << "the option is off";
    EXPECT_EQ(shownAt(0, 3), kGreen);
    EXPECT_EQ(shownAt(1, 3), from(Numbers, 195, 255));
    EXPECT_EQ(shownAt(5, 1), from(Numbers, 150, 225));

    Set_gMove(kSet);
    mmPut(2, 1, kSet);
    // Row 1 and column 2 are redrawn in their lit forms, and the two cells on neither line stay
    // untouched.
    EXPECT_EQ(shown(), (Rows{"  +", "X+@"}));
    mmPut(2, 1, 0);
    EXPECT_EQ(shown(), (Rows{"  .", "x.#"}));
    EXPECT_EQ(shownAt(0, 3), kWhite);
    EXPECT_EQ(shownAt(1, 3), from(Numbers, 195, 105));
}

TEST_F(Painting, RedrawnCluesAreLitOnlyOnTheCursorsLines) {
    lendWithClues();
    Set_gMove(kSet);
    // The last two arguments are the cursor. At (2, 0) it shares column 2 with the redrawn lines
    // but not row 1; at (0, 1) it is the other way round.
    mmPut2(2, 1, 2, 0);
    EXPECT_EQ(shownAt(5, 0), kGreen);
    EXPECT_EQ(shownAt(0, 3), kWhite);
    mmPut2(2, 1, 0, 1);
    EXPECT_EQ(shownAt(5, 0), kWhite);
    EXPECT_EQ(shownAt(0, 3), kGreen);
    EXPECT_EQ(shown(), (Rows{"   ", "   "}));
}

TEST_F(Painting, TheClueWindowsShowBothLinesAtFullSize) {
    lendWithClues();
    DeviceContext digits = makeSheet(ClueDigits, 380, 380);
    DeviceContext rowWindow(60, 20, kUntouched);
    DeviceContext columnWindow(30, 40, kUntouched);
    Set_hDC190(&digits);
    SetYousoPutValue(&rowWindow, &columnWindow, 4);

    YousoPutPut(2, 1);
    EXPECT_EQ(rowWindow.pixel({18, 18}), kWhite);
    // The window has three slots of 20 pixels, aligned to the right. The crossed out 37 is in the
    // second, copied from column 13 and row 7 of tiles 19 pixels wide.
    EXPECT_EQ(rowWindow.pixel({20, 0}), from(ClueDigits, 57 + 190, 133));
    EXPECT_EQ(rowWindow.pixel({58, 18}), from(ClueDigits, 18, 38 + 18));
    // The 4 given to SetYousoPutValue() is where the column's clues start from the left.
    EXPECT_EQ(columnWindow.pixel({4, 0}), kWhite);
    EXPECT_EQ(columnWindow.pixel({4, 20}), from(ClueDigits, 190, 95));

    YousoPutPut(0, 0);
    EXPECT_EQ(rowWindow.pixel({20, 0}), kWhite);
    EXPECT_EQ(rowWindow.pixel({40, 0}), from(ClueDigits, 0, 0));
}

TEST_F(Painting, EveryClueOfThreeDigitsHasItsOwnPictureInTheColoursOfItsForm) {
    lend({"#"});
    for (const int pitch : {19, 15, 11, 9}) {
        SCOPED_TRACE(pitch);
        SetBitmap(pitch + 1);
        // This is where the quarter of the sheet for marked and lit clues begins.
        const Point checkedAndLit = {10 * pitch, 10 * pitch};
        numbers = DeviceContext(20 * pitch, 20 * pitch, kBlack);
        // One pixel inside the picture of 10 differs from the rest. The clues from 100 on have no
        // tile of their own and must take their two colours from this form, so a picture with
        // other colours, or with only one, fails.
        numbers.setPixel(checkedAndLit + Point{pitch + 3, 3}, kGreen);

        std::set<std::vector<Colour>> pictures;
        for (int clue = 100; clue <= 255; ++clue) {
            mmPutOne(0, 0, clue, kSet, kSet);
            std::vector<Colour> tile;
            for (int at = 0; at < pitch * pitch; ++at) {
                tile.push_back(picture.pixel(kOrigin + Point{1 + at % pitch, 1 + at / pitch}));
            }
            ASSERT_EQ(std::set(tile.begin(), tile.end()), (std::set{kBlack, kGreen})) << clue;
            pictures.insert(tile);
        }
        // The clues 100 to 255 are 156, and a set drops duplicates, so two clues that look alike
        // make it smaller.
        EXPECT_EQ(pictures.size(), 156u);
    }
}

// A full line of a hundred cells may stand beside another, so 100 must not fill its tile either.
TEST_F(Painting, AHundredLeavesTheSidesOfItsTileBlank) {
    lend({"#"});
    const std::vector<std::pair<int, int>> pitchesAndMargins{{19, 2}, {15, 2}, {11, 2}, {9, 1}};
    for (const auto& [pitch, margin] : pitchesAndMargins) {
        SCOPED_TRACE(pitch);
        SetBitmap(pitch + 1);
        numbers = DeviceContext(20 * pitch, 20 * pitch, kWhite);
        // The same pixel as in the test above, now in the plain quarter, gives the ink its colour.
        numbers.setPixel({pitch + 3, 3}, kBlack);
        mmPutOne(0, 0, 100, 0, 0);
        std::string columns;
        for (int x = 0; x < pitch; ++x) {
            bool inked = false;
            for (int y = 0; y < pitch; ++y)
                inked = inked || picture.pixel(kOrigin + Point{1 + x, 1 + y}) == kBlack;
            columns += inked ? '#' : '.';
        }
        EXPECT_GE(columns.find('#'), static_cast<std::size_t>(margin)) << columns;
        // If nothing was inked, rfind() returns the largest value and this check fails, though the
        // one before it passes.
        EXPECT_LE(columns.rfind('#'), static_cast<std::size_t>(pitch - 1 - margin)) << columns;
    }
}

TEST_F(Painting, ASolvedColourPuzzleShowsItsColours) {
    lendWithClues();
    DeviceContext colours = makeSheet(Colours, 304, 54);
    // One entry per cell, row by row: 0 is white and n is the tile at 19 * (n - 1), so 16 is found
    // at 285.
    const ColourIndex answer[] = {1, 0, 16, 0, 0, 3};
    cPutNumber3VB_Col(&colours, answer, rowMarks.data(), columnMarks.data());
    EXPECT_EQ(shownAt(3, 2), from(Colours, 0, 19));
    EXPECT_EQ(shownAt(4, 2), kWhite);
    EXPECT_EQ(shownAt(5, 2), from(Colours, 285, 19));
    EXPECT_EQ(shownAt(5, 3), from(Colours, 38, 19));
    EXPECT_EQ(shownAt(2, 3), from(Numbers, 0, 30));
    EXPECT_EQ(linesAcross(0), "  =::");
}

TEST_F(Painting, ADrawingShowsWhiteAsACrossAndHasOnlyThickLines) {
    lend({"...", "..."});
    std::vector<Cell> drawing(kDrawingSide * kDrawingSide);
    // A drawing has rows of kDrawingSide cells however small the board is, so this is cell (1, 1).
    drawing[kDrawingSide + 1] = Cell::Black;
    InitTable(3, 2, kRowSlots, kColumnSlots, kCell, drawing.data(), kSet, drawing.data());
    MouseReDraw();
    // A given code is drawn without being stored, which is why drawing[2] is still blank below.
    PutBlock2(2, 0, code(Cell::Black));
    EXPECT_EQ(shown(0, 0), (Rows{"xx#", "x#x"}));
    EXPECT_EQ(linesAcross(2), "=    ");
    EXPECT_EQ(drawing[2], Cell::Blank);

    DeviceContext thumbnail(20, 30, kUntouched);
    // With kSet the cells are read in rows of kDrawingSide. With 0, further down, they are read in
    // rows of the board's width, so drawing[3] becomes cell (0, 1) and the black cell moves one
    // column left.
    MiniPaint(&thumbnail, 2, kSet);
    EXPECT_EQ(thumbnail.pixel({10, 26}), kBlack);
    EXPECT_EQ(thumbnail.pixel({8, 26}), kWhite);
    EXPECT_EQ(thumbnail.pixel({13, 26}), kUntouched);
    drawing[3] = Cell::Black;
    MiniPaint(&thumbnail, 2, 0);
    EXPECT_EQ(thumbnail.pixel({10, 26}), kWhite);
    EXPECT_EQ(thumbnail.pixel({8, 26}), kBlack);
}

TEST_F(Painting, SingleSquaresCanBeMaskedInvertedAndPreviewed) {
    lend({"..", ".."});
    mmGreenOneSide(1, kSet);
    mmGreenOneSide(0, 0);
    // The mask is combined with what is there by AND instead of replacing it. With kSet the number
    // is a row, with 0 a column.
    EXPECT_EQ(shownAt(2, 3), kUntouched & from(Numbers, 0, 0));
    EXPECT_EQ(shownAt(3, 0), kUntouched & from(Numbers, 0, 0));
    EXPECT_EQ(shownAt(2, 2), kUntouched);

    PutCheck(1, 0);
    // This square is placed without the origin: 1 * 16 + 1 is 17. Pixel 16 belongs to the grid
    // line and keeps its colour.
    EXPECT_EQ(picture.pixel({17, 1}), kUntouched ^ kWhite);
    EXPECT_EQ(picture.pixel({16, 1}), kUntouched);

    DeviceContext preview(50, 50);
    cLoadBitmapVBPreview(&preview, &numbers, 1, 2, 37, kSet, 5);
    EXPECT_EQ(preview.pixel({12, 28}), from(Numbers, 45, 255));
}

TEST_F(Painting, NothingIsDrawnOutsideTheGridOrWithoutWhatItNeeds) {
    lendWithClues();
    Set_gMove(kSet);
    Set_hDC190(&numbers);
    // The picture also serves as both clue windows, so one look at its dirty area covers those as
    // well.
    SetYousoPutValue(&picture, &picture, 0);
    // Taking the dirty area empties it, so what lend() and the setup changed is not counted.
    picture.takeDirty();
    for (const Point at : {Point{-1, 0}, {0, -1}, {3, 0}, {0, 2}}) drawEverything(at.x, at.y, nullptr);
    EXPECT_TRUE(picture.takeDirty().empty());

    const auto drawWholeBoards = [&] {
        cPutNumber3VB(nullptr, nullptr);
        cPutNumber3VB_Col(nullptr, nullptr, nullptr, nullptr);
        MiniPaint(nullptr, 2, 0);
        MouseReDraw();
        NormalReDraw();
    };
    // With no target the calls only have to return. The dirty check at the end also covers the
    // calls made after the picture is lent again without a board.
    Set_hDC(nullptr);
    SetYousoPutValue(nullptr, nullptr, 0);
    drawEverything(0, 0, nullptr);
    drawWholeBoards();

    Set_hDC(&picture);
    InitTable(3, 2, kRowSlots, kColumnSlots, kCell, nullptr, kSet, nullptr);
    SetCHECHE(nullptr, nullptr);
    mmPut(0, 0, kSet);
    PutBlock3(0, 0, kSet);
    drawWholeBoards();
    EXPECT_TRUE(picture.takeDirty().empty());
}

TEST_F(Painting, TheSpareTilesLeaveTheGreenAndTheWhiteTileAlone) {
    SelObj(1, 2, kCell);
    const std::pair<int, Colour> expected[] = {{18, kGreen}, {19, 1}, {37, 1},
                                               {38, 2},      {57, 2}, {58, kWhite}};
    // The places are chosen in pairs on either side of each border between the tiles.
    for (const auto& [x, colour] : expected) EXPECT_EQ(Get_hDC2()->pixel({x, 18}), colour) << x;
    // The destructor of the fixture calls DllRelease() again, so a second release has to be
    // harmless.
    DllRelease();
    EXPECT_TRUE(Get_hDC2()->empty());
}

TEST_F(Painting, TheLibraryAnswersItsProbes) {
    // The fixture runs on the test clock, so the time does not move between the two calls that are
    // compared.
    platform::steering::advance(1234);
    EXPECT_EQ(TestDll(0), static_cast<int32_t>(platform::ticks()));
    EXPECT_EQ(TestDll(5), 5);
    EXPECT_EQ(Test2Dll(), 23);
}

}  // namespace
}  // namespace tessa
