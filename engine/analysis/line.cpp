#include "engine/analysis/line.h"

#include "engine/analysis/line_memory.h"

namespace engine {

Line::Line(Axis axis, int index)
    : axis_(axis),
      index_(index),
      length_(isColumn() ? puzzle.height : puzzle.width),
      cells_(puzzle.board + (isColumn() ? index : index * puzzle.width)),
      cellStep_(isColumn() ? puzzle.width : 1),
      clues_((isColumn() ? puzzle.columnClues : puzzle.rowClues) + index),
      clueStep_(lineCount(axis)),
      lastClue_((isColumn() ? puzzle.columnSlots : puzzle.rowSlots) - 1) {
    while (lastClue_ >= 0 && clue(lastClue_) == 0) --lastClue_;
}

int Line::count(Cell value) const {
    int found = 0;
    for (int p = 0; p < length_; ++p) found += cells_[p * cellStep_] == value;
    return found;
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
