/*
 * Translates between display cells and the grid, and finds the clue number shown in a display
 * cell. The number of clue slots fixes where the grid begins, and the other answers follow from
 * that origin.
 */
#include "play/rules/display_cells.h"

namespace tessa {

using platform::Point;

namespace {

std::optional<Clue> clueInSlot(const ClueTable& table, int line, int displaySlot) {
    // The search stops at slot 0 even if that holds a 0, which is how an empty line comes to show
    // one.
    int last = table.slotCount() - 1;
    while (last > 0 && table.at(line, last) == 0) --last;

    // The table keeps clues from slot 0 on, but they are shown against the grid. With 5 slots and
    // the clues 3 and 1, last is 1 and the shift 3, so display slots 3 and 4 show them and 0 to 2
    // stay empty.
    const int slot = displaySlot - (table.slotCount() - 1 - last);
    if (slot < 0) return std::nullopt;
    return table.at(line, slot);
}

}  // namespace

Point gridOrigin(const Clues& clues) {
    return {clues.rows.slotCount(), clues.columns.slotCount()};
}

platform::Size displaySize(const Clues& clues) {
    const Point origin = gridOrigin(clues);
    return {origin.x + clues.width(), origin.y + clues.height()};
}

Area areaOf(const Clues& clues, Point cell) {
    const platform::Size size = displaySize(clues);
    if (!platform::Rect{0, 0, size.width, size.height}.contains(cell)) return Area::Outside;

    const Point inGrid = cell - gridOrigin(clues);
    if (inGrid.x < 0) return inGrid.y < 0 ? Area::Outside : Area::RowClues;
    return inGrid.y < 0 ? Area::ColumnClues : Area::Grid;
}

std::optional<Clue> clueShownAt(const Clues& clues, Point cell) {
    const Point inGrid = cell - gridOrigin(clues);
    // areaOf has checked the bounds, so the line and slot passed on lie inside the table.
    switch (areaOf(clues, cell)) {
        case Area::RowClues: return clueInSlot(clues.rows, inGrid.y, cell.x);
        case Area::ColumnClues: return clueInSlot(clues.columns, inGrid.x, cell.y);
        default: return std::nullopt;
    }
}

}  // namespace tessa
