// Where a cell lies on the board's picture, and the drawing of its tile. Nothing is drawn while the board's
// context or the sheet is not lent.
#pragma once

#include "engine/codes.h"
#include "engine/state.h"
#include "engine/tile_sheets.h"
#include "platform/device_context.h"

namespace engine {

constexpr platform::Colour kHighlightGreen = platform::rgb(0, 255, 0);

// A cell counted from the top left of the picture. Where no clue areas are drawn, it is the grid cell itself.
struct DisplayCell {
    int x = 0;
    int y = 0;
};

inline bool isInGrid(int col, int row) {
    return col >= 0 && col < puzzle.width && row >= 0 && row < puzzle.height;
}

inline Cell& boardCell(int col, int row) {
    return puzzle.board[row * puzzle.width + col];
}

// Calls visit(col, row) for every cell of the grid, row by row.
void forEachCell(auto visit) {
    for (int row = 0; row < puzzle.height; ++row) {
        for (int col = 0; col < puzzle.width; ++col) visit(col, row);
    }
}

// Where a grid cell lies behind the clue areas.
inline DisplayCell displayCellOf(int col, int row) {
    return {puzzle.rowSlots + col, puzzle.columnSlots + row};
}

// The pixels between the grid lines around a cell.
platform::Rect squareOf(DisplayCell at);

// Fills `square` of the board's picture with what begins at `from` in `sheet`.
void copyTile(platform::Rect square, const platform::DeviceContext* sheet, platform::Point from,
              platform::RasterOp op = platform::RasterOp::Copy);

// A blank cell is white; a value that is none of the three draws nothing.
void drawPlainTile(DisplayCell at, Cell value);
void drawHighlightedTile(DisplayCell at, Cell value);
// The top left part of the plain tile, in any square.
void drawPlainTileIn(platform::Rect square, Cell value);

void drawWhiteTile(DisplayCell at);
void drawGreenTile(DisplayCell at, platform::RasterOp op = platform::RasterOp::Copy);

void drawThumbnailSquare(platform::DeviceContext& thumbnail, int squareSize, int col, int row, Cell value);

}  // namespace engine
