/*
 * Gathers a line's clues into one buffer readable from either end, and carries writes made through
 * a line, mirrored or not, to the board and the line memory.
 */
#include "engine/analysis/line.h"

#include <algorithm>
#include <vector>

#include "engine/analysis/line_memory.h"

namespace engine {

ClueFacts ClueFacts::of(Axis axis, int index, Clue* room) {
    const Clue* const clues = (axis == Axis::Columns ? puzzle.columnClues : puzzle.rowClues) + index;
    const int step = lineCount(axis);
    ClueFacts facts{.count = slots(axis), .clues = room};
    while (facts.count > 0 && clues[(facts.count - 1) * step] == 0) --facts.count;
    for (int k = 0; k < facts.count; ++k) {
        const Clue clue = clues[k * step];
        room[k] = clue;
        // The reversed copy starts at `count`, where mirroring moves the clue pointer: slots 3, 1,
        // 0 give count 2 and room 3 1 1 3.
        room[2 * facts.count - 1 - k] = clue;
        facts.sum += clue;
        facts.hasNegative = facts.hasNegative || clue < 0;
    }
    return facts;
}

ClueFacts ClueFacts::of(Axis axis, int index) {
    // Rows first. A line's room moves only when the puzzle takes another shape.
    static std::vector<Clue> rooms;
    const std::size_t rowRoom = roomOfAxis(Axis::Rows);
    const std::size_t allRoom = rowRoom + roomOfAxis(Axis::Columns);
    if (rooms.size() < allRoom) rooms.resize(allRoom);
    // With 12 places taken by the rows and 4 needed for each column, column 1 starts at 16.
    const std::size_t first =
        (axis == Axis::Rows ? 0 : rowRoom) + static_cast<std::size_t>(index) * roomOfLine(axis);
    return of(axis, index, rooms.data() + first);
}

void Line::decide(int p, Cell value) const {
    // A cell of the line lies in the grid; any other does not.
    if (!contains(p)) return flagContradiction();
    // The cell pointer and step already run backwards in a mirrored line, so only the grid
    // coordinate is turned back: of 10 cells, p = 2 is 7.
    const int along = isMirrored_ ? opposite(p) : p;
    decideCell(cells_[p * cellStep_], isColumn() ? index_ : along, isColumn() ? along : index_, value);
}

void Line::markDone() const {
    doneFlags(axis_)[index_] = kSet;
    lineMemory().noteDone(*this);
}

void Line::overwrite(int p, Cell value) const {
    if (!contains(p)) return;
    cells_[p * cellStep_] = value;
    const int along = isMirrored_ ? opposite(p) : p;
    // Contents read in place of the cells must follow this write too.
    lineMemory().noteWrite(isColumn() ? index_ : along, isColumn() ? along : index_);
}

}  // namespace engine
