/*
 * Paints clue numbers beside the grid, in the two clue windows and in bare pictures. Whole rows
 * and columns are first wrapped in a ShownClues, which maps the stored clues to display slots; a
 * helper then walks the slots and paints a number or an empty tile in each. Single numbers skip
 * that step and go straight to drawNumber. Sizes, arrays and contexts come from the shared puzzle
 * and screen, so the setters have to run before anything is painted.
 */
#include "engine/clue_painting.h"

#include <algorithm>

#include "engine/number_tiles.h"
#include "engine/tessa32.h"
#include "engine/tiles.h"

using namespace engine;
using platform::Point;
using platform::Rect;

namespace {

// The extra pixel separates neighbouring tiles, and drawInWindow does not paint it.
constexpr int kClueWindowStep = kLargestTile + 1;

// The clues of one row or column by display slot: pushed up against the grid, with blank slots before them.
class ShownClues {
public:
    // The clues of a row lie a grid height apart, but its marks lie side by side. With height 10
    // and 5 slots, row 3 has its clues at 3, 13, 23 and its marks at 15 to 19.
    static ShownClues ofRow(int row, const Mark* marks) {
        return {puzzle.rowSlots,
                {puzzle.rowClues + row, puzzle.height},
                {marks + row * puzzle.rowSlots, 1},
                {0, puzzle.columnSlots + row},
                {1, 0}};
    }
    static ShownClues ofColumn(int col, const Mark* marks) {
        return {puzzle.columnSlots,
                {puzzle.columnClues + col, puzzle.width},
                {marks + col, puzzle.width},
                {puzzle.rowSlots + col, 0},
                {0, 1}};
    }

    int slotCount() const { return slotCount_; }
    bool isBlank(int slot) const { return slot < blanks_; }
    // The slot must not be blank, or the clue index would be negative. Clues count from the first
    // shown slot, marks from the outermost one. Crossed out and matched marks look the same.
    NumberTile numberIn(int slot, bool highlighted) const {
        return {clues_[slot - blanks_], marks_[slot] != Mark::None, highlighted};
    }
    // How many cells a slot lies from the outermost one.
    Point offsetOf(int slot) const { return {slot * direction_.x, slot * direction_.y}; }
    DisplayCell cellOf(int slot) const {
        return {outermost_.x + offsetOf(slot).x, outermost_.y + offsetOf(slot).y};
    }

private:
    template <typename T>
    struct Strided {
        const T* first;
        int stride;
        T operator[](int index) const { return first[index * stride]; }
    };

    // Counts the zeros at the end of the stored clues. In 5 slots, 3 2 0 0 0 gives 3 blanks, so
    // slot 3 shows the 3 and slot 4, next to the grid, the 2.
    ShownClues(int slotCount, Strided<Clue> clues, Strided<Mark> marks, DisplayCell outermost,
               Point direction)
        : slotCount_(slotCount), clues_(clues), marks_(marks), outermost_(outermost), direction_(direction) {
        // The first clue always shows, so a line without clues shows a 0.
        while (blanks_ < slotCount - 1 && clues[slotCount - 1 - blanks_] == 0) ++blanks_;
    }

    int slotCount_;
    Strided<Clue> clues_;
    Strided<Mark> marks_;
    DisplayCell outermost_;
    Point direction_;
    int blanks_ = 0;
};

bool canShowCluesOf(int col, int row) {
    return isInGrid(col, row) && puzzle.rowClues && puzzle.columnClues && puzzle.rowMarks &&
           puzzle.columnMarks;
}

// The clue areas count as well as the grid: with 5 row slots and a width of 10, x runs from 0 to
// 14.
bool isOnDisplay(int x, int y) {
    return x >= 0 && x < puzzle.rowSlots + puzzle.width && y >= 0 && y < puzzle.columnSlots + puzzle.height;
}

// In a cell that is larger than the sheet's tiles, this leaves out the neighbouring tiles.
Rect limitedToPitch(Rect square) {
    const int side = std::min(square.width, screen.numberPitch);
    return {square.x, square.y, side, side};
}

void drawBoardNumber(Rect square, NumberTile number) {
    drawNumber(screen.board, square, {screen.numberTiles, screen.numberPitch}, number);
}

void repaintClues(const ShownClues& clues) {
    for (int slot = 0; slot < clues.slotCount(); ++slot) {
        if (clues.isBlank(slot)) {
            drawWhiteTile(clues.cellOf(slot));
        } else {
            drawBoardNumber(limitedToPitch(squareOf(clues.cellOf(slot))), clues.numberIn(slot, false));
        }
    }
}

// Blank slots are painted too, so that the beam reaches the outer edge and a later call without
// highlight wipes the green off again.
void drawBeamClues(const ShownClues& clues, bool highlighted) {
    for (int slot = 0; slot < clues.slotCount(); ++slot) {
        if (!clues.isBlank(slot)) {
            drawBoardNumber(squareOf(clues.cellOf(slot)), clues.numberIn(slot, highlighted));
        } else if (highlighted) {
            drawGreenTile(clues.cellOf(slot));
        } else {
            drawWhiteTile(clues.cellOf(slot));
        }
    }
}

void drawInWindow(Context window, int left, const ShownClues& clues) {
    if (!window || !screen.clueDigits) return;
    for (int slot = 0; slot < clues.slotCount(); ++slot) {
        const Point offset = clues.offsetOf(slot);
        const Rect square = {left + offset.x * kClueWindowStep, offset.y * kClueWindowStep, kLargestTile,
                             kLargestTile};
        if (clues.isBlank(slot)) {
            window->fill(square, platform::kWhite);
        } else {
            drawNumber(window, square, {screen.clueDigits, kLargestTile}, clues.numberIn(slot, false));
        }
    }
}

// A cell's square in a picture that has neither an origin nor clue areas.
Rect bareSquareOf(int col, int row, int offset = 0) {
    // Leaves the grid lines uncovered: at size 20, column 2 spans pixels 41 to 59, between the
    // lines at 40 and 60. The offset moves the square both left and up.
    const int size = screen.cellSize;
    return {col * size - offset + 1, row * size - offset + 1, size - 1, size - 1};
}

}  // namespace

void engine::drawAllClues(const Mark* rowMarks, const Mark* columnMarks) {
    if (!puzzle.rowClues || !puzzle.columnClues || !rowMarks || !columnMarks) return;
    for (int row = 0; row < puzzle.height; ++row) repaintClues(ShownClues::ofRow(row, rowMarks));
    for (int col = 0; col < puzzle.width; ++col) repaintClues(ShownClues::ofColumn(col, columnMarks));
}

// To move the beam, clear the old cross before painting the new one. The two share cells where
// they meet, and clearing last would take the highlight off those.
void mmPut(int32_t col, int32_t row, Flag highlighted) {
    if (!canShowCluesOf(col, row)) return;
    drawBeamClues(ShownClues::ofRow(row, puzzle.rowMarks), highlighted != 0);
    drawBeamClues(ShownClues::ofColumn(col, puzzle.columnMarks), highlighted != 0);
    for (int across = 0; across < puzzle.width; ++across) PutBlock3(across, row, highlighted);
    for (int down = 0; down < puzzle.height; ++down) PutBlock3(col, down, highlighted);
}

void mmPut2(int32_t col, int32_t row, int32_t cursorCol, int32_t cursorRow) {
    if (!canShowCluesOf(col, row)) return;
    // A line that the cursor is still on keeps its highlight. When the cursor goes from column 3
    // to 4 within row 5, column 3 is cleared and row 5 stays lit.
    drawBeamClues(ShownClues::ofRow(row, puzzle.rowMarks), row == cursorRow);
    drawBeamClues(ShownClues::ofColumn(col, puzzle.columnMarks), col == cursorCol);
}

void mmPutOne(int32_t x, int32_t y, int32_t value, Flag checked, Flag highlighted) {
    if (isOnDisplay(x, y)) drawBoardNumber(squareOf({x, y}), {value, checked != 0, highlighted != 0});
}

void mmGreenOneSide(int32_t index, Flag isRow) {
    if (index < 0 || index >= (isRow ? puzzle.height : puzzle.width)) return;
    for (int slot = 0; slot < (isRow ? puzzle.rowSlots : puzzle.columnSlots); ++slot) {
        const DisplayCell at = isRow ? DisplayCell{slot, puzzle.columnSlots + index}
                                     : DisplayCell{puzzle.rowSlots + index, slot};
        // And can clear bits but not set them, so black digits stay black and a second call
        // changes nothing. The tint goes when the clues are painted anew.
        copyTile(squareOf(at), screen.numberTiles, {0, 0}, platform::RasterOp::And);
    }
}

void YousoPutPut(int32_t col, int32_t row) {
    if (!canShowCluesOf(col, row)) return;
    drawInWindow(screen.rowWindow, 0, ShownClues::ofRow(row, puzzle.rowMarks));
    drawInWindow(screen.columnWindow, screen.columnWindowX, ShownClues::ofColumn(col, puzzle.columnMarks));
}

void PutCheck(int32_t col, int32_t row) {
    // Inverting the same square a second time restores it.
    if (screen.board && isOnDisplay(col, row)) screen.board->invert(bareSquareOf(col, row));
}

void cLoadBitmapVB(int32_t x, int32_t y, int32_t value, Flag highlighted) {
    if (isOnDisplay(x, y))
        drawBoardNumber(limitedToPitch(squareOf({x, y})), {value, false, highlighted != 0});
}

void cLoadBitmapVBPreview(Context destination, Context source, int32_t col, int32_t row, int32_t value,
                          Flag highlighted, int32_t offset) {
    drawNumber(destination, limitedToPitch(bareSquareOf(col, row, offset)), {source, screen.numberPitch},
               {value, false, highlighted != 0});
}
