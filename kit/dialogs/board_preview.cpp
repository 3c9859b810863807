/*
 * Paints a fixed sample of five by five cells: the grid first, then a clue or a tile inside each
 * cell. The first two rows and columns hold the clues, with an empty corner where they meet, and
 * the rest is the board. The look passed in sets the line colour, the row of tiles and whether the
 * pointer's row and column light up on the board. Nothing is kept between calls.
 */
#include "kit/dialogs/board_preview.h"

#include <array>
#include <string_view>

#include "engine/tile_sheets.h"
#include "kit/skin/image_holder.h"

namespace tessa {
namespace {

constexpr int kTile = kLargestTile;
// A tile and the grid line before it. Five of these and the closing line have to fit into
// kBoardPreviewSide, which is a number of its own and does not follow kLargestTile.
constexpr int kCell = kTile + 1;
constexpr int kCellsASide = 5;
constexpr int kClueSlots = 2;

// The pointer is taken to be on the fifth cell of the fourth line.
constexpr std::array<std::string_view, kCellsASide> kSample{
    "  1.1",  //
    "  121",  //
    ".3###",  //
    ".1x#x",  //
    "11...",  //
};
constexpr platform::Point kPointer{4, 3};

// In the clue digits, the numbers on green lie below the ten rows of plain ones.
constexpr int kToHighlightedDigit = 10 * kTile;

void drawLines(platform::DeviceContext& dc, platform::Colour gridLines) {
    const auto drawPair = [&dc](int index, int start, platform::Pen pen) {
        dc.line({index * kCell, start}, {index * kCell, kBoardPreviewSide}, pen);
        dc.line({start, index * kCell}, {kBoardPreviewSide, index * kCell}, pen);
    };
    for (int index = 0; index < kCellsASide; ++index) {
        drawPair(index, index < kClueSlots ? kClueSlots * kCell : 0, {gridLines, platform::PenStyle::Dot});
    }
    // The edge between clues and board comes after the dotted lines, one of which it covers.
    drawPair(kClueSlots, 0, {});
    drawPair(kCellsASide, 0, {});
}

void drawClue(platform::DeviceContext& dc, platform::Point at, char clue, bool onBeam) {
    if (clue != '.') {
        // The digits stand below one another in the sheet: a 3 is three tiles down, and on the
        // beam thirteen.
        const int y = (clue - '0') * kTile + (onBeam ? kToHighlightedDigit : 0);
        dc.copy(at, imageHolder().Picture, {0, y, kTile, kTile});
    } else if (onBeam) {
        dc.fill({at.x, at.y, kTile, kTile}, platform::rgb(0, 255, 0));
    }
}

int tileLeftOf(char cell, bool onBeam) {
    switch (cell) {
        case '#': return onBeam ? kHighlightedBlackGroup : kBlackGroup;
        case 'x': return onBeam ? kHighlightedCrossGroup : kCrossGroup;
        // Reached only for an empty cell on the beam, since drawCell() returns early for the
        // others.
        default: return kHighlightedBlankTile;
    }
}

void drawCell(platform::DeviceContext& dc, platform::Point at, char cell, int style, bool onBeam) {
    if (cell == '.' && !onBeam) return;
    dc.copy(at, imageHolder().picMasu, {tileLeftOf(cell, onBeam), style * kTile, kTile, kTile});
}

}  // namespace

void drawBoardPreview(platform::DeviceContext& dc, BoardLook look) {
    dc.clear();
    drawLines(dc, look.gridLines);

    for (int y = 0; y < kCellsASide; ++y) {
        for (int x = 0; x < kCellsASide; ++x) {
            // The extra pixel steps over the grid line at the left and top of the cell.
            const platform::Point at{x * kCell + 1, y * kCell + 1};
            const bool onBeam = x == kPointer.x || y == kPointer.y;
            if (x >= kClueSlots && y >= kClueSlots) {
                drawCell(dc, at, kSample[y][x], look.tileStyle, onBeam && look.crossBeam);
            } else if (kSample[y][x] != ' ') {
                // The clues of the pointer's row and column are lit even when crossBeam is off.
                drawClue(dc, at, kSample[y][x], onBeam);
            }
        }
    }
}

}  // namespace tessa
