#include "editors/clues/clue_board.h"

#include "core/app_state.h"
#include "core/puzzle_data.h"
#include "engine/tessa32.h"
#include "kit/main_window.h"

namespace tessa {

using platform::DeviceContext;
using platform::Point;
using platform::Rect;
using platform::Size;

namespace {

constexpr int kSolidLineEvery = 5;
constexpr platform::Pen kDotted{.style = platform::PenStyle::Dot};

// In display cells.
Rect clueAreaOf(LineKind kind) {
    return kind == LineKind::Row ? Rect{0, glngColClueSlots, glngRowClueSlots, glngPuzzleHeight}
                                 : Rect{glngRowClueSlots, 0, glngPuzzleWidth, glngColClueSlots};
}

void drawSolidLines(DeviceContext& dc) {
    const Point end{glngRowClueSlots + glngPuzzleWidth, glngColClueSlots + glngPuzzleHeight};
    for (int y = glngColClueSlots; y <= end.y; y += kSolidLineEvery) {
        dc.line(cornerOfDisplayCell({0, y}), cornerOfDisplayCell({end.x, y}));
    }
    for (int x = glngRowClueSlots; x <= end.x; x += kSolidLineEvery) {
        dc.line(cornerOfDisplayCell({x, 0}), cornerOfDisplayCell({x, end.y}) + Point{0, 1});
    }
}

// Around every cell of a clue area, but for the side that borders on the grid.
void drawDottedLines(DeviceContext& dc, LineKind kind) {
    const Rect area = clueAreaOf(kind);
    const bool rows = kind == LineKind::Row;
    for (int y = area.y; y < area.bottom() + (rows ? 1 : 0); ++y) {
        dc.line(cornerOfDisplayCell({area.x, y}), cornerOfDisplayCell({area.right(), y}), kDotted);
    }
    for (int x = area.x; x < area.right() + (rows ? 0 : 1); ++x) {
        dc.line(cornerOfDisplayCell({x, area.y}), cornerOfDisplayCell({x, area.bottom()}), kDotted);
    }
}

void fillEmptySlot(DeviceContext& dc, Point cell, bool highlighted) {
    const Point inside = cornerOfDisplayCell(cell) + Point{1, 1};
    const int side = glngCellSize - 1;
    if (highlighted) {
        dc.copy(inside, *Get_hDC2(), {0, 0, side, side});
    } else {
        dc.fill({inside.x, inside.y, side, side}, platform::kWhite);
    }
}

}  // namespace

Size clueWindowSize(const Clues& clues, int cellSize) {
    return {(clues.width() + clues.rows.slotCount()) * cellSize + 2 * kFrameEdge + 1,
            (clues.height() + clues.columns.slotCount()) * cellSize + glngFrameHeight};
}

std::optional<int> clueCellSize(const Clues& clues) {
    ReadWorkArea();
    for (const int cellSize : {kDefaultCellSize, 16, 12, 10}) {
        const Size window = clueWindowSize(clues, cellSize);
        const int spare = cellSize == kDefaultCellSize ? 0 : 1;
        if (window.width <= glngWorkWidth && window.height + spare <= glngWorkHeight) return cellSize;
    }
    return std::nullopt;
}

Point cornerOfDisplayCell(Point cell) {
    return kBoardOrigin + Point{cell.x * glngCellSize, cell.y * glngCellSize};
}

std::optional<ClueLine> clueLineUnder(Point pixel) {
    const Point onBoard = pixel - kBoardOrigin;
    const Point cell{onBoard.x / glngCellSize, onBoard.y / glngCellSize};
    if (clueAreaOf(LineKind::Row).contains(cell)) return ClueLine{LineKind::Row, cell.y - glngColClueSlots};
    if (clueAreaOf(LineKind::Column).contains(cell))
        return ClueLine{LineKind::Column, cell.x - glngRowClueSlots};
    return std::nullopt;
}

void PaintClueBoard(DeviceContext& dc) {
    drawSolidLines(dc);
    for (const LineKind kind : {LineKind::Row, LineKind::Column}) {
        for (int index = 0; index < lineCountOf(kind); ++index) PaintLineClues(dc, {kind, index}, false);
        drawDottedLines(dc, kind);
    }
}

void PaintLineClues(DeviceContext& dc, ClueLine line, bool highlighted) {
    std::vector<Clue> clues = cluesOfLine(line);
    if (clues.empty()) clues.push_back(0);

    const int slotCount = slotCountOf(line.kind);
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
