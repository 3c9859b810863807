#include "engine/analysis/line.h"

#include <algorithm>

#include "engine/analysis/line_memory.h"

namespace engine {

ClueFacts ClueFacts::of(Axis axis, int index) {
    const bool isColumn = axis == Axis::Columns;
    const Clue* const clues = (isColumn ? puzzle.columnClues : puzzle.rowClues) + index;
    const int step = lineCount(axis);
    ClueFacts facts{.count = std::max(isColumn ? puzzle.columnSlots : puzzle.rowSlots, 0)};
    while (facts.count > 0 && clues[(facts.count - 1) * step] == 0) --facts.count;
    for (int k = 0; k < facts.count; ++k) {
        const int clue = clues[k * step];
        facts.sum += clue;
        facts.hasNegative = facts.hasNegative || clue < 0;
    }
    return facts;
}

void Line::decide(int p, Cell value) const {
    const int along = isMirrored_ ? opposite(p) : p;
    decideCell(isColumn() ? index_ : along, isColumn() ? along : index_, value);
}

void Line::markDone() const {
    doneFlags(axis_)[index_] = kSet;
    lineMemory().noteDone(*this);
}

void Line::overwrite(int p, Cell value) const {
    if (!contains(p)) return;
    cells_[p * cellStep_] = value;
    const int along = isMirrored_ ? opposite(p) : p;
    lineMemory().noteWrite(isColumn() ? index_ : along, isColumn() ? along : index_);
}

}  // namespace engine
