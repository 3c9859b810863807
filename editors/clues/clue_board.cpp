/*
 * Works out the size, hit areas and picture of the clue board. Positions are in display cells,
 * counted from the top left corner where the two clue areas meet, and the puzzle's own grid starts
 * after the row slots and column slots. clueAreaOf defines both areas, so painting and hit testing
 * agree on them.
 */
#include "editors/clues/clue_board.h"

#include <ranges>

#include "core/puzzle_data.h"
#include "editors/board_grid.h"
#include "engine/tessa32.h"
#include "play/rules/display_cells.h"
#include "play/rules/window_layout.h"

namespace tessa {

using platform::DeviceContext;
using platform::Point;
using platform::Rect;
using platform::Size;

namespace {

constexpr platform::Pen kDotted{.style = platform::PenStyle::Dot};

// In display cells.
Rect clueAreaOf(LineKind kind) {
    // With 3 row slots, 4 column slots and a puzzle of 10 by 8, the row area is 3 by 8 cells from
    // (0, 4) and the column area 10 by 4 from (3, 0).
    return kind == LineKind::Row ? Rect{0, glngColClueSlots, glngRowClueSlots, glngPuzzleHeight}
                                 : Rect{glngRowClueSlots, 0, glngPuzzleWidth, glngColClueSlots};
}

// Around every cell of a clue area, but for the side that borders on the grid.
void drawDottedLines(DeviceContext& dc, LineKind kind) {
    const Rect area = clueAreaOf(kind);
    const bool rows = kind == LineKind::Row;
    // The row area gets its closing line at the bottom but none at its right, and the column area
    // the reverse. The solid guide line lies on the side left out, and dots would be drawn over
    // it.
    for (int y = area.y; y < area.bottom() + (rows ? 1 : 0); ++y) {
        dc.line(cornerOfCell({area.x, y}), cornerOfCell({area.right(), y}), kDotted);
    }
    for (int x = area.x; x < area.right() + (rows ? 0 : 1); ++x) {
        dc.line(cornerOfCell({x, area.y}), cornerOfCell({x, area.bottom()}), kDotted);
    }
}

void fillEmptySlot(DeviceContext& dc, Point cell, bool highlighted) {
    const Rect square = insideOfCells({cell.x, cell.y, 1, 1});
    if (!highlighted) return dc.fill(square, platform::kWhite);
    dc.copy(square.topLeft(), *Get_hDC2(), {0, 0, square.width, square.height});
}

}  // namespace

Size clueWindowSize(const Clues& clues, int cellSize) {
    return windowAround(displaySize(clues), cellSize);
}

std::optional<int> clueCellSize(const Clues& clues) {
    // Going backwards finds the largest size first as long as kCellSizes is in ascending order.
    for (const int cellSize : kCellSizes | std::views::reverse) {
        const Size window = clueWindowSize(clues, cellSize);
        // Sizes other than the default must leave one pixel of height free, while the default may
        // fill the work area exactly.
        const int spare = cellSize == kDefaultCellSize ? 0 : 1;
        if (fitsWorkArea({window.width, window.height + spare})) return cellSize;
    }
    return std::nullopt;
}

std::optional<ClueLine> clueLineUnder(Point pixel) {
    const Point cell = cellUnder(pixel);
    // Taking off the clue areas turns a display cell into a line number: with 4 column slots,
    // display row 7 is row 3. The corner and the puzzle's grid belong to neither area and give
    // nothing.
    const Point inGrid = cell - Point{glngRowClueSlots, glngColClueSlots};
    if (clueAreaOf(LineKind::Row).contains(cell)) return ClueLine{LineKind::Row, inGrid.y};
    if (clueAreaOf(LineKind::Column).contains(cell)) return ClueLine{LineKind::Column, inGrid.x};
    return std::nullopt;
}

void PaintClueBoard(DeviceContext& dc) {
    drawGuideLines(dc, {glngRowClueSlots, glngColClueSlots});
    for (const LineKind kind : {LineKind::Row, LineKind::Column}) {
        for (int index = 0; index < lineCountOf(kind); ++index) PaintLineClues(dc, {kind, index}, false);
        drawDottedLines(dc, kind);
    }
}

void PaintLineClues(DeviceContext& dc, ClueLine line, bool highlighted) {
    std::vector<Clue> clues = cluesOfLine(line);
    // A line without clues is shown as a single 0 in its last slot.
    if (clues.empty()) clues.push_back(0);

    const int slotCount = slotCountOf(line.kind);
    // Clues are set against the grid: 2 clues in 5 slots leave slots 0 to 2 empty and fill slots 3
    // and 4. Empty slots are painted too, which wipes out older numbers and highlighting.
    const int firstUsed = slotCount - static_cast<int>(clues.size());
    for (int slot = 0; slot < slotCount; ++slot) {
        const Point inArea = line.kind == LineKind::Row ? Point{slot, line.index} : Point{line.index, slot};
        const Point cell = clueAreaOf(line.kind).topLeft() + inArea;
        if (slot < firstUsed) {
            fillEmptySlot(dc, cell, highlighted);
        } else {
            cLoadBitmapVB(cell.x, cell.y, clues[slot - firstUsed], flag(highlighted));
        }
    }
}

}  // namespace tessa
