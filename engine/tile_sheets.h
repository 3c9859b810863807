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
