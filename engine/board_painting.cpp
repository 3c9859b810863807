// The cells and the grid lines: on the play board, in the drawing editor and in the thumbnail.

#include "engine/clue_painting.h"
#include "engine/tessa32.h"
#include "engine/tiles.h"

using namespace engine;
using platform::Point;

namespace {

constexpr int kCellsPerBlock = 5;  // between two thick lines

// While the search tries a cell the board holds guesses, and the snapshot what is known.
const Cell* shownCells() {
    return puzzle.silent && *puzzle.silent != 0 ? puzzle.snapshot : puzzle.board;
}

bool fitsDrawing() {
    return puzzle.width <= kDrawingSide && puzzle.height <= kDrawingSide;
}

// Where the grid lines meet at the top left of a display cell.
Point cornerOf(int x, int y) {
    return screen.origin + Point{x * screen.cellSize, y * screen.cellSize};
}

// The picture has been cleared, so blank cells cost nothing.
void drawDecidedCells(const Cell* cells, DisplayCell first) {
    forEachCell([&](int col, int row) {
        const Cell value = cells[row * puzzle.width + col];
        if (value != Cell::Blank) drawPlainTile({first.x + col, first.y + row}, value);
    });
}

// A drawing knows two colours, and shows its white as a cross.
void drawDrawingCell(int col, int row, bool black) {
    drawPlainTile({col, row}, black ? Cell::Black : Cell::White);
}

// The corner between the two clue areas stays empty.
void drawThinLines() {
    if (!own.dottedPen) return;
    const auto [left, top] = displayCellOf(0, 0);
    const auto [right, bottom] = displayCellOf(puzzle.width, puzzle.height);
    const auto line = [](Point from, Point to) { screen.board->line(from, to, *own.dottedPen); };

    for (int y = 0; y < top; ++y) line(cornerOf(left, y), cornerOf(right, y));
    for (int y = top; y <= bottom; ++y) {
        if ((y - top) % kCellsPerBlock != 0) line(cornerOf(0, y), cornerOf(right, y));
    }
    for (int x = 0; x < left; ++x) line(cornerOf(x, top), cornerOf(x, bottom));
    for (int x = left; x <= right; ++x) {
        if ((x - left) % kCellsPerBlock != 0) line(cornerOf(x, 0), cornerOf(x, bottom) + Point{0, 1});
    }
}

void drawThickLines(DisplayCell first) {
    const int right = first.x + puzzle.width;
    const int bottom = first.y + puzzle.height;
    for (int y = first.y; y <= bottom; y += kCellsPerBlock)
        screen.board->line(cornerOf(0, y), cornerOf(right, y));
    for (int x = first.x; x <= right; x += kCellsPerBlock) {
        screen.board->line(cornerOf(x, 0), cornerOf(x, bottom) + Point{0, 1});
    }
}

void drawCluesAndLines(const Mark* rowMarks, const Mark* columnMarks) {
    drawAllClues(rowMarks, columnMarks);
    drawThinLines();
    drawThickLines(displayCellOf(0, 0));
}

}  // namespace

void cPutNumber3VB(const Mark* rowMarks, const Mark* columnMarks) {
    if (!screen.board || !shownCells()) return;
    drawDecidedCells(shownCells(), displayCellOf(0, 0));
    drawCluesAndLines(rowMarks, columnMarks);
}

void cPutNumber3VB_Col(Context colourTileSheet, const ColourIndex* picture, const Mark* rowMarks,
                       const Mark* columnMarks) {
    if (!screen.board || !colourTileSheet || !picture) return;
    forEachCell([&](int col, int row) {
        const DisplayCell at = displayCellOf(col, row);
        const ColourIndex colour = picture[row * puzzle.width + col];
        if (colour < 1) return drawWhiteTile(at);
        copyTile(squareOf(at), colourTileSheet, {(colour - 1) * kLargestTile, screen.sizeColumn});
    });
    drawCluesAndLines(rowMarks, columnMarks);
}

void PutBlock2(int32_t col, int32_t row, int32_t value) {
    if (isInGrid(col, row)) drawDrawingCell(col, row, value == code(Cell::Black));
}

void PutBlock3(int32_t col, int32_t row, Flag highlighted) {
    if (!screen.crossBeam || !puzzle.board || !isInGrid(col, row)) return;
    if (highlighted) {
        drawHighlightedTile(displayCellOf(col, row), boardCell(col, row));
    } else {
        drawPlainTile(displayCellOf(col, row), boardCell(col, row));
    }
}

void MiniPaint(Context thumbnail, int32_t squareSize, Flag fromDrawing) {
    if (!thumbnail || !puzzle.board || (fromDrawing && !fitsDrawing())) return;
    const int stride = fromDrawing ? kDrawingSide : puzzle.width;
    forEachCell([&](int col, int row) {
        drawThumbnailSquare(*thumbnail, squareSize, col, row, puzzle.board[row * stride + col]);
    });
}

void MouseReDraw() {
    if (!screen.board || !puzzle.board || !fitsDrawing()) return;
    forEachCell([](int col, int row) {
        drawDrawingCell(col, row, puzzle.board[row * kDrawingSide + col] == Cell::Black);
    });
    drawThickLines({0, 0});
}

void NormalReDraw() {
    if (!screen.board || !shownCells()) return;
    drawDecidedCells(shownCells(), {0, 0});
    drawThickLines({0, 0});
}
