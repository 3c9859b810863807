/*
 * Turns a cell's position and value into a copy from a tile sheet, or a white fill, on the board's
 * picture. squareOf gives the pixels to cover, the value picks a group of pictures, and copyTile
 * does the copying. Size, style and contexts are read from the shared `screen` at each call, so
 * they must be set before drawing. Thumbnail squares go straight to the context that the caller
 * passes.
 */
#include "engine/tiles.h"

namespace engine {
namespace {

using platform::Point;
using platform::Rect;

void copyFromGroup(Rect square, int group) {
    // Group and size add up to x: a cross at size column 34 comes from 108 + 34 = 142.
    copyTile(square, screen.cellTiles, {group + screen.sizeColumn, screen.styleRow});
}

}  // namespace

Rect squareOf(DisplayCell at) {
    const int size = screen.cellSize;
    // The pixel left out is the grid line: at size 20 and origin 0, column 2 covers x 41 to 59.
    return {screen.origin.x + at.x * size + 1, screen.origin.y + at.y * size + 1, size - 1, size - 1};
}

void copyTile(Rect square, const platform::DeviceContext* sheet, Point from, platform::RasterOp op) {
    if (!screen.board || !sheet) return;
    screen.board->copy(square.topLeft(), *sheet, {from.x, from.y, square.width, square.height}, op);
}

void drawPlainTile(DisplayCell at, Cell value) {
    drawPlainTileIn(squareOf(at), value);
}

void drawPlainTileIn(Rect square, Cell value) {
    if (!screen.board) return;
    switch (value) {
        case Cell::Black: return copyFromGroup(square, kBlackGroup);
        case Cell::White: return copyFromGroup(square, kCrossGroup);
        case Cell::Blank: return screen.board->fill(square, platform::kWhite);
    }
}

void drawHighlightedTile(DisplayCell at, Cell value) {
    const Rect square = squareOf(at);
    switch (value) {
        case Cell::Black: return copyFromGroup(square, kHighlightedBlackGroup);
        case Cell::White: return copyFromGroup(square, kHighlightedCrossGroup);
        case Cell::Blank: return copyTile(square, screen.cellTiles, {kHighlightedBlankTile, screen.styleRow});
    }
}

void drawWhiteTile(DisplayCell at) {
    drawPlainTile(at, Cell::Blank);
}

void drawGreenTile(DisplayCell at, platform::RasterOp op) {
    copyTile(squareOf(at), &own.TileStrip, {0, 0}, op);
}

void drawThumbnailSquare(platform::DeviceContext& thumbnail, int squareSize, int col, int row, Cell value) {
    thumbnail.fill(
        {kThumbnailLeft + col * squareSize, kThumbnailTop + row * squareSize, squareSize, squareSize},
        value == Cell::Black ? platform::kBlack : platform::kWhite);
}

}  // namespace engine
