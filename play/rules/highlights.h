// What the board lights up for the pointer: the cross beam on the grid, or a single clue number. The beam's
// grid cell is gintCursorCol, gintCursorRow.
#pragma once

#include <optional>

#include "core/puzzle_arrays.h"
#include "platform/geometry.h"

namespace tessa {

constexpr platform::Point kNoCell{-1, -1};

class Highlights {
public:
    // Lights up what belongs to a display cell, in place of what was lit.
    void moveTo(PuzzleArrays& puzzle, platform::Point cell);
    // After the board has been painted plain.
    void redraw(PuzzleArrays& puzzle);

    // For a board that is about to be painted anew. After a change of the cell size the beam stays, but the
    // pointer is no longer where it was.
    void forget();
    void forgetPointer();

    // The display cell under the pointer, and the grid cell of the beam.
    std::optional<platform::Point> hover() const { return hover_; }
    static std::optional<platform::Point> beam();
    // The grid cell whose lines undo and redo have to draw lit, or kNoCell.
    platform::Point stepCell() const { return stepCell_; }

private:
    void drawClue(PuzzleArrays& puzzle, bool lit) const;

    std::optional<platform::Point> hover_;
    platform::Point stepCell_ = kNoCell;
};

}  // namespace tessa
