/*
 * Decides a blank cell for the analysis: a clash raises the contradiction flag instead, while a
 * successful write marks the puzzle as changed, draws the tile unless silent, and reaches the line
 * memory.
 */
#include "engine/analysis/cell_writer.h"

#include "engine/analysis/line_memory.h"
#include "engine/tessa32.h"
#include "engine/tiles.h"

namespace engine {

void decideCell(int col, int row, Cell value) {
    if (!isInGrid(col, row)) return flagContradiction();
    decideCell(boardCell(col, row), col, row, value);
}

void decideCell(Cell& cell, int col, int row, Cell value) {
    if (cell == value) return;
    if (cell != Cell::Blank) return flagContradiction();

    *puzzle.changed = kSet;
    // A silent run skips the contradiction test below as well, so it goes on writing cells after
    // one is flagged.
    if (*puzzle.silent == 0) {
        // The visible board stays as it was at the moment of a contradiction.
        if (contradicted()) return;
        const DisplayCell at = puzzle.clueAreas ? displayCellOf(col, row) : DisplayCell{col, row};
        drawPlainTile(at, value == Cell::Black ? Cell::Black : Cell::White);
    }
    cell = value;
    lineMemory().noteWrite(col, row);
}

}  // namespace engine

void PutBlock(int32_t col, int32_t row, int32_t value) {
    engine::decideCell(col, row, static_cast<Cell>(value));
}
