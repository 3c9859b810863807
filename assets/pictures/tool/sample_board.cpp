/*
 * Draws a small puzzle card in fixed pixel coordinates, with one function turning cell indices
 * into rectangles for the grid, the clues and the highlights alike. The layers go from back to
 * front: card, highlighted lines, cells, grid lines, clues.
 */
#include "assets/pictures/tool/sample_board.h"

#include "assets/pictures/tool/painting.h"
#include "assets/pictures/tool/tiles.h"

namespace tessa::art {
namespace {

constexpr int kSide = 5;
constexpr int kCell = 32;
constexpr QPoint kGridCorner{66, 62};
constexpr QColor kHeartColour{232, 64, 112};

struct Clue {
    QPoint slot;  // in cells from the first cell of the grid
    int number;
};

// These follow from kSolvedHeart and must change with it: its first row, x#x#x, gives 1 and 1, its
// first column 2.
constexpr std::array<Clue, 11> kClues{{
    // clang-format off
    {{-2, 0}, 1}, {{-1, 0}, 1}, {{-1, 1}, 5}, {{-1, 2}, 5}, {{-1, 3}, 3}, {{-1, 4}, 1},
    {{0, -1}, 2}, {{1, -1}, 4}, {{2, -1}, 4}, {{3, -1}, 4}, {{4, -1}, 2},
    // clang-format on
}};

// Negative indices reach the clue slots: column -2 starts at 66 - 64 = 2, still on the card.
QRect cellAt(int column, int row) {
    return {kGridCorner + QPoint(column, row) * kCell, QSize(kCell, kCell)};
}

void drawGrid(QPainter& painter) {
    const QRect grid = cellAt(0, 0) | cellAt(kSide - 1, kSide - 1);
    for (int line = 1; line < kSide; ++line) {
        const QPoint crossing = cellAt(line, line).topLeft();
        painter.fillRect(crossing.x(), grid.top(), 1, grid.height(), paler(kBrown, 0.65));
        painter.fillRect(grid.left(), crossing.y(), grid.width(), 1, paler(kBrown, 0.65));
    }
    painter.setPen(QPen(kBrown, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(grid.adjusted(0, 0, 1, 1), 2, 2);
}

}  // namespace

void drawSampleBoard(QPainter& painter, const SampleBoard& board) {
    const QRect card(0, 0, kSampleCardSize, kSampleCardSize);
    fillRounded(painter, card.translated(0, 4), 14, translucent(kBrown, 0.25));
    fillRounded(painter, card, 14, paler(kBrown, 0.3));
    fillRounded(painter, card.adjusted(2, 2, -2, -2), 12, kWhite);

    for (const char row : board.litRows)
        fillRounded(painter, (cellAt(-2, row - '0') | cellAt(kSide - 1, row - '0')).adjusted(5, 0, 0, 0), 4,
                    kBeamGreen);
    for (const char column : board.litColumns)
        fillRounded(painter, cellAt(column - '0', -1) | cellAt(column - '0', kSide - 1), 4, kBeamGreen);

    for (int row = 0; row < kSide; ++row) {
        for (int column = 0; column < kSide; ++column) {
            // The blank after each row makes the step 6, so row 2, column 3 is at 15. A string
            // that is too short makes at() throw.
            const char cell = board.cells.at(row * (kSide + 1) + column);
            // The first pixel column and row of the cell are left for the grid lines.
            const QRect tile = cellAt(column, row).adjusted(1, 1, 0, 0);
            if (cell == '#') drawBlackTile(painter, tile, kHeartColour);
            if (cell == 'x') drawCross(painter, tile, paler(kHeartColour, 0.45));
        }
    }
    drawGrid(painter);
    for (const Clue& clue : kClues)
        drawLettering(painter, QRectF(cellAt(clue.slot.x(), clue.slot.y())).center(),
                      QString::number(clue.number), 24, kBrown);
}

}  // namespace tessa::art
