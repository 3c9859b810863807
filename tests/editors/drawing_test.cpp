/*
 * Checks the drawing model and its helper functions without an editor window. Pictures go in and
 * come out as rows of text, where # is black, x a cross and a dot blank. The model works on a
 * square grid of kDrawingSide cells, while glngPuzzleWidth and glngPuzzleHeight say how much of it
 * is the picture, so a test can change those globals to look beyond the border. Later tests cover
 * the information text, the choice of cell size and the marks drawn by the older modes.
 */
#include "editors/drawing/drawing.h"

#include "core/app_state.h"
#include "core/puzzle_data.h"
#include "editors/drawing/layout.h"
#include "editors/drawing/older_modes.h"
#include "editors/drawing/reports.h"
#include "kit/skin/image_holder.h"
#include "platform/steering.h"
#include "tests/support/board_text.h"
#include "tests/support/picture_text.h"
#include "tests/support/program_test.h"

namespace tessa::test {
namespace {

using platform::Point;
using platform::Rect;

class DrawingModel : public ProgramTest {
protected:
    // The engine has to let go of the drawing while it still exists. This body runs before the
    // member is destroyed, so the order is right here.
    ~DrawingModel() override { Drawing::takeBackFromEngine(); }

    // Sets the size globals and puts the picture into the top left of the full grid. Tests call it
    // again inside loops to start each case from a known board.
    void startWith(const BoardText& rows) {
        const Grid<Cell> picture = boardFrom(rows);
        glngPuzzleWidth = picture.width();
        glngPuzzleHeight = picture.height();
        drawing.take({.drawing = picture.resized(kDrawingSide, kDrawingSide)});
        drawing.lendToEngine();
    }

    BoardText cells() const { return textOf(drawing.cells().resized(glngPuzzleWidth, glngPuzzleHeight)); }

    // Writes one character per colour index: 0 is a dot, 10 is a and 14 is e. Appending works
    // because the cells of a row are visited from left to right.
    BoardText colours() const {
        BoardText rows(glngPuzzleHeight);
        forEachCellOf(pictureArea(),
                      [&](Point at) { rows[at.y] += ".123456789abcdef"[drawing.colourAt(at)]; });
        return rows;
    }

    Drawing drawing;
};

TEST_F(DrawingModel, ShapesCoverTheirCellsWhicheverWayTheyAreDragged) {
    struct Case {
        DrawTool tool;
        Point from;
        Point to;
        BoardText expected;
    };
    // The flat line shows the rounding: over seven columns it drops two rows, so y is x / 3
    // rounded, giving 0 0 1 1 1 2 2 and runs of two, three and two. The last three cases start and
    // end on one cell, which must still be drawn.
    const std::vector<Case> cases{
        {DrawTool::Box, {4, 0}, {1, 3}, {".####..", ".#..#..", ".#..#..", ".####..", "......."}},
        {DrawTool::FilledBox, {5, 3}, {6, 4}, {".......", ".......", ".......", ".....##", ".....##"}},
        {DrawTool::Line, {0, 4}, {4, 0}, {"....#..", "...#...", "..#....", ".#.....", "#......"}},
        {DrawTool::Line, {0, 0}, {6, 2}, {"##.....", "..###..", ".....##", ".......", "......."}},
        {DrawTool::Ellipse, {0, 0}, {4, 4}, {".###...", "#...#..", "#...#..", "#...#..", ".###..."}},
        {DrawTool::Box, {1, 1}, {1, 1}, {".......", ".#.....", ".......", ".......", "......."}},
        {DrawTool::Line, {1, 1}, {1, 1}, {".......", ".#.....", ".......", ".......", "......."}},
        {DrawTool::Ellipse, {1, 1}, {1, 1}, {".......", ".#.....", ".......", ".......", "......."}},
    };
    for (const auto& [tool, from, to, expected] : cases) {
        for (const auto& [start, end] : {std::pair{from, to}, std::pair{to, from}}) {
            startWith(BoardText(5, "......."));
            drawing.drawShape(tool, start, end, Cell::Black);
            EXPECT_EQ(cells(), expected);
        }
    }
}

TEST_F(DrawingModel, AWhiteShapeModifiesOnlyWhatWasDrawn) {
    startWith({"...###", "...###", "...###"});
    // White over blank cells changes nothing, so the drawing does not count as modified. The
    // second box whitens eight black cells and leaves the centre, as it is an outline.
    drawing.drawShape(DrawTool::Box, {0, 0}, {2, 2}, Cell::Blank);
    EXPECT_FALSE(drawing.modified());

    drawing.drawShape(DrawTool::Box, {3, 0}, {5, 2}, Cell::Blank);
    EXPECT_EQ(cells(), (BoardText{"......", "....#.", "......"}));
    EXPECT_TRUE(drawing.modified());
}

TEST_F(DrawingModel, AFillStopsAtCornersAndAtThePicturesBorder) {
    const BoardText start{"..#.", ".#..", "####", "..x."};
    struct Case {
        Point seed;
        Cell ink;
        BoardText expected;
    };
    // Neighbours count by side, not by corner: whitening from (0, 2) reaches (1, 1) but not (2,
    // 0). A cross is treated as black, so it is whitened along with the black cells it touches,
    // and it comes out as plain black in the other two cases though the fill from (3, 0) does not
    // reach it.
    for (const auto& [seed, ink, expected] : std::vector<Case>{
             {{3, 0}, Cell::Black, {"..##", ".###", "####", "..#."}},
             {{0, 2}, Cell::Blank, {"..#.", "....", "....", "...."}},
             {{0, 2}, Cell::Black, {"..#.", ".#..", "####", "..#."}},
         }) {
        startWith(start);
        drawing.fill(seed, ink);
        EXPECT_EQ(cells(), expected);
        // This cell lies just right of the four-column picture but inside the grid, where a fill
        // without a border check would run on.
        EXPECT_EQ(drawing.cellAt({4, 0}), Cell::Blank);
        drawing.undo();
        EXPECT_EQ(cells(), start);
    }
}

TEST_F(DrawingModel, PastingCutsTheClipToTheRangeAndWhitensTheRest) {
    startWith({"#x.###", ".#.###", "...###"});
    drawing.cut({0, 0, 2, 2});
    EXPECT_EQ(cells(), (BoardText{"...###", "...###", "...###"}));

    // The clip is "#x" over ".#", smaller than the 3 by 3 range. Merging keeps the black beneath
    // the clip's blank and cross, yet the part of the range outside the clip is whitened.
    drawing.mergePaste({3, 0, 3, 3});
    EXPECT_EQ(cells(), (BoardText{"...##.", "...##.", "......"}));
    drawing.paste({3, 0, 3, 2});
    // A range one row high takes the clip's top row and drops the other.
    drawing.paste({0, 2, 2, 1});
    EXPECT_EQ(cells(), (BoardText{"...#x.", "....#.", "#x...."}));
}

TEST_F(DrawingModel, UndoGoesBackBeforeTheLastToolButNeverOverAPen) {
    startWith({"....", "...."});
    drawing.drawShape(DrawTool::FilledBox, {0, 0}, {1, 1}, Cell::Black);
    // A pen stroke that changes nothing returns false and leaves the undo state in place.
    EXPECT_FALSE(drawing.pen({0, 0}, Cell::Black));
    drawing.cut({0, 0, 4, 1});
    drawing.setModified(false);
    // The cut kept no undo state of its own, so one undo takes back both it and the box. Undoing
    // is itself a change, hence modified again, and cannot be repeated.
    drawing.undo();
    EXPECT_EQ(cells(), (BoardText{"....", "...."}));
    EXPECT_TRUE(drawing.modified());
    EXPECT_FALSE(drawing.canUndo());

    drawing.drawShape(DrawTool::FilledBox, {0, 0}, {1, 1}, Cell::Black);
    // This stroke does change a cell and so discards the undo state; otherwise undo would wipe out
    // the pen's work along with the box.
    drawing.pen({3, 0}, Cell::Black);
    drawing.undo();
    EXPECT_EQ(cells(), (BoardText{"##.#", "##.."}));
}

TEST_F(DrawingModel, InvertingReachesBeyondThePicture) {
    startWith({"#x."});
    drawing.invert();
    // Widening the picture uncovers a cell that was outside it when inverted. It is black, so the
    // whole grid was inverted; the cross turned blank just as black does.
    glngPuzzleWidth = 4;
    EXPECT_EQ(cells(), (BoardText{"..##"}));
}

TEST_F(DrawingModel, TheColourPictureIsSeededOnceAndThenFilledOverlaidAndReset) {
    gblnColorMode = true;
    startWith({".#..", "x#.#"});
    drawing.seedColours();
    EXPECT_EQ(colours(), (BoardText{".1..", "11.1"}));
    EXPECT_FALSE(drawing.modified());

    // Spreads over the colour-0 cells joined to (2, 0); the one at (0, 0) is cut off by the
    // coloured cell between them.
    drawing.fillColour({2, 0}, 14);
    drawing.colourPen({3, 1}, kWhiteIndex);
    // The second seeding must do nothing, or the black cell just painted white at (3, 1) would
    // turn to 1 again.
    drawing.seedColours();
    EXPECT_EQ(colours(), (BoardText{".1ee", "11e."}));
    EXPECT_FALSE(drawing.canUndo());

    // Recolours the cells that are black or crossed in the drawing and keeps the rest, while the
    // reset below also clears what was painted on blank cells.
    drawing.overlay(5);
    EXPECT_EQ(colours(), (BoardText{".5ee", "55e5"}));
    drawing.resetColours(2);
    EXPECT_EQ(colours(), (BoardText{".2..", "22.2"}));
    EXPECT_EQ(cells(), (BoardText{".#..", "x#.#"}));
}

TEST_F(DrawingModel, TheInformationCountsCrossesAsRunsButNotAsBlack) {
    // The top row counts as two runs, # and #x#, where a splitting cross would give three. The
    // black share leaves the cross out: 4 of 20 cells, or 20 %.
    startWith({"#.#x#", ".....", "#....", "....."});
    EXPECT_EQ(informationText(drawing), u"横: 5 マス\r縦: 4 マス\r\r黒マス率: 20.00%\r要素数  横：2   縦：2");
}

TEST_F(DrawingModel, TheCellSizeIsTheLargestUsualOneThatFits) {
    struct Case {
        platform::Size work;
        std::optional<int> expected;
    };
    // A side of 100 cells needs 100 times the cell size plus 15 across and 54 down. One pixel less
    // than 2015 falls to 16, not 19, as only the usual sizes are tried; below 1015 by 1054 nothing
    // fits.
    for (const auto& [work, expected] : std::vector<Case>{{{2015, 2054}, 20},
                                                          {{2014, 2054}, 16},
                                                          {{1615, 1653}, 12},
                                                          {{1015, 1054}, 10},
                                                          {{1014, 1054}, std::nullopt},
                                                          {{1015, 1053}, std::nullopt}}) {
        platform::steering::setWorkArea({0, 0, work.width, work.height});
        EXPECT_EQ(fittingCellSize({100, 100}, 20), expected) << work.width << " x " << work.height;
    }
}

TEST_F(DrawingModel, TheOlderModesMarkWhatTheyAreAbout) {
    glngCellSize = 10;
    startWith(BoardText(4, "......"));
    struct Case {
        EditMode mode;
        std::u16string title;
        Rect marked;
    };
    using enum EditMode;
    // With cells of 10, a row mark at y 10 is 6 * 10 + 1 = 61 wide and 11 high, the extra pixel
    // being the closing grid line. The paste frame takes its 31 by 21 from the 3 by 2 passed to
    // drawOlderMode. An empty rectangle means nothing was drawn.
    for (const auto& [mode, title, marked] : std::vector<Case>{
             {CutStart, u"切り取り始点を指定", {}},
             {CopyStart, u"コピー始点を指定", {}},
             {PasteStart, u"貼り付け始点を指定", {27, 56, 31, 21}},
             {InsertRow, u"", {0, 10, 61, 11}},
             {DeleteRow, u"削除する行を指定", {0, 10, 61, 11}},
             {DeleteColumn, u"削除する列を指定", {20, 0, 11, 41}},
             {CutChosen, u"", {8, 47, 19, 29}},
             {PasteChosen, u"", {18, 67, 29, 19}},
             {InsertRowChosen, u"", {8, 67, 59, 9}},
             {DeleteRowChosen, u"", {7, 67, 60, 9}},
             {InsertColumnChosen, u"", {18, 47, 9, 39}},
             {DeleteColumnChosen, u"", {18, 46, 9, 40}},
         }) {
        Selection selection{.mlngDown = {1, 2}, .mlngSelStart = {1, 2}, .mlngDrag = {2, 1}};
        // Cleared so that an empty expected title proves the mode set none, and not that an
        // earlier one was left over.
        gstrDrawTitle.clear();
        enterOlderMode(selection, mode);
        platform::DeviceContext dc(100, 100);
        drawOlderMode(dc, selection, {3, 2});
        EXPECT_EQ(gstrDrawTitle, title);
        EXPECT_EQ(inkBounds(dc), marked) << static_cast<int>(mode);
    }
}

TEST_F(DrawingModel, TheUncalledHelpersStillWork) {
    startWith({"#."});
    // Seeding alone does not count as using colours; a colour other than the seeded one does.
    drawing.seedColours();
    EXPECT_FALSE(usesColours(drawing));
    drawing.colourPen({1, 0}, 2);
    EXPECT_TRUE(usesColours(drawing));

    glngMiniCell = 5;
    const platform::Colour ground = platform::rgb(1, 2, 3);
    platform::DeviceContext thumbnail(50, 50, ground);
    copyTileToThumbnail(thumbnail, {2, 1}, Cell::Black);
    // Bounds are taken against the same unusual ground colour, so the tile's 5 by 5 pixels stand
    // out from it.
    EXPECT_EQ(inkBounds(thumbnail, ground), (Rect{17, 28, 5, 5}));
}

}  // namespace
}  // namespace tessa::test
