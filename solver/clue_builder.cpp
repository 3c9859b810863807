/*
 * Cuts or extends the drawing to the given size, then collects the runs of every row and column
 * into two clue tables.
 */
#include "solver/clue_builder.h"

namespace tessa {
namespace {

ClueTable cluesOfLines(const Grid<Cell>& picture, LineKind kind, int leastSlots) {
    std::vector<std::vector<Clue>> lines;
    const int count = kind == LineKind::Row ? picture.height() : picture.width();
    for (int line = 0; line < count; ++line) lines.push_back(runsOf(picture, kind, line));
    return ClueTable::fromLines(lines, leastSlots);
}

}  // namespace

Clues BuildCluesFromDrawing(const Grid<Cell>& drawing, int width, int height) {
    const Grid<Cell> picture = drawing.resized(width, height);
    // Rows reserve at least leastRowSlots(width) slots however short their clues are; columns
    // reserve one.
    return {cluesOfLines(picture, LineKind::Row, leastRowSlots(width)),
            cluesOfLines(picture, LineKind::Column, 1)};
}

}  // namespace tessa
