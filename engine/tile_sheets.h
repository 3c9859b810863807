// Where the pictures lie in the tile sheets that the program lends to the engine.
#pragma once

// Also the height of a style's row, and the side of a number in the clue digits.
constexpr int kLargestTile = 19;

// The groups of a style's row in the cell tiles. Each holds its picture in four sizes, the largest first, but
// for the last.
constexpr int kBlackGroup = 0;
constexpr int kHighlightedBlackGroup = 54;
constexpr int kCrossGroup = 108;
constexpr int kHighlightedCrossGroup = 162;
constexpr int kHighlightedBlankTile = 216;

// The tiles of 19, 15, 11 and 9 pixels follow each other in this order: across in a group of the cell tiles,
// and down in the colour tiles.
constexpr int tileOffsetFor(int cellSize) {
    if (cellSize <= 10) return 19 + 15 + 11;
    if (cellSize <= 12) return 19 + 15;
    return cellSize <= 16 ? 19 : 0;
}
