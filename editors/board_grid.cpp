/*
 * Converts between window pixels and grid cells, measuring from kBoardOrigin in steps of
 * glngCellSize. Hit tests and painting share these conversions, so a new cell size moves both
 * together.
 */
#include "editors/board_grid.h"

#include "core/app_state.h"
#include "core/puzzle_data.h"
#include "kit/windows/main_window.h"

namespace tessa {

using platform::Point;
using platform::Rect;

Point cellUnder(Point pixel) {
    const Point inGrid = pixel - kBoardOrigin;
    // Whole-number division gives the cell: at a cell size of 16, offsets 32 to 47 lie in cell 2.
    return {inGrid.x / glngCellSize, inGrid.y / glngCellSize};
}

Point cornerOfCell(Point cell) {
    return kBoardOrigin + Point{cell.x * glngCellSize, cell.y * glngCellSize};
}

Rect insideOfCells(Rect cells) {
    const Point corner = cornerOfCell(cells.topLeft());
    // Three cells of 16 pixels give a width of 47, which leaves the lines at offsets 0 and 48
    // untouched.
    return {corner.x + 1, corner.y + 1, cells.width * glngCellSize - 1, cells.height * glngCellSize - 1};
}

void drawGuideLines(platform::DeviceContext& dc, Point firstCell) {
    constexpr int kCellsPerBlock = 5;
    const Point end = firstCell + Point{glngPuzzleWidth, glngPuzzleHeight};
    // Counting starts at the puzzle's first cell, not at the clue areas: with 3 row slots and 10
    // columns the vertical lines stand at x = 3, 8 and 13.
    for (int y = firstCell.y; y <= end.y; y += kCellsPerBlock) {
        dc.line(cornerOfCell({0, y}), cornerOfCell({end.x, y}));
    }
    for (int x = firstCell.x; x <= end.x; x += kCellsPerBlock) {
        dc.line(cornerOfCell({x, 0}), cornerOfCell({x, end.y}) + Point{0, 1});
    }
}

bool fitsWorkArea(platform::Size window) {
    ReadWorkArea();
    return window.width <= glngWorkWidth && window.height <= glngWorkHeight;
}

}  // namespace tessa
