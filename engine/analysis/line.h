// One row or column of the lent board with its clues, read from either end. A rule is written once, for the
// near end of a line; the mirrored view applies it to the far end.
#pragma once

#include <algorithm>
#include <cstddef>

#include "engine/analysis/cell_writer.h"

namespace engine {

enum class Axis { Rows, Columns };

inline int lineCount(Axis axis) {
    return axis == Axis::Rows ? puzzle.height : puzzle.width;
}

inline DoneFlag* doneFlags(Axis axis) {
    return axis == Axis::Rows ? puzzle.rowDone : puzzle.columnDone;
}

// The positions `first` to `last`, both included. It is empty when they cross.
struct Run {
    int first = 0;
    int last = 0;

    int length() const { return last - first + 1; }
};

// What the clues of a line tell, for as long as they stay as they are.
struct ClueFacts {
    int count = 0;  // of the clues up to the last that is not 0
    int sum = 0;
    bool hasNegative = false;

    static ClueFacts of(Axis axis, int index);
};

class Line {
public:
    Line(Axis axis, int index) : Line(axis, index, ClueFacts::of(axis, index)) {}
    // Spares the walk over the clues where their facts are known.
    Line(Axis axis, int index, const ClueFacts& clues)
        : axis_(axis),
          index_(index),
          length_(isColumn() ? puzzle.height : puzzle.width),
          cells_(puzzle.board + (isColumn() ? index : index * puzzle.width)),
          cellStep_(isColumn() ? puzzle.width : 1),
          clues_((isColumn() ? puzzle.columnClues : puzzle.rowClues) + index),
          clueStep_(lineCount(axis)),
          clueFacts_(clues) {}

    bool isColumn() const { return axis_ == Axis::Columns; }
    Axis axis() const { return axis_; }
    int index() const { return index_; }
    int length() const { return length_; }
    bool contains(int p) const { return static_cast<unsigned>(p) < static_cast<unsigned>(length_); }

    bool isDone() const { return doneFlags(axis_)[index_] != 0; }
    void markDone() const;

    // Positions and clues count from the other end.
    Line mirrored() const {
        Line other = *this;
        other.isMirrored_ = !isMirrored_;
        other.cells_ += (length_ - 1) * cellStep_;
        other.cellStep_ = -cellStep_;
        if (lastClue() > 0) other.clues_ += lastClue() * clueStep_;
        other.clueStep_ = -clueStep_;
        return other;
    }
    bool isMirrored() const { return isMirrored_; }
    int opposite(int p) const { return length_ - 1 - p; }

    // The index of the last clue; -1 when there is none.
    int lastClue() const { return clueFacts_.count - 1; }
    // 0 where there is no such clue.
    int clue(int k) const {
        return static_cast<unsigned>(k) < static_cast<unsigned>(clueFacts_.count) ? clues_[k * clueStep_] : 0;
    }
    int clueSum() const { return clueFacts_.sum; }
    bool hasNegativeClue() const { return clueFacts_.hasNegative; }

    // A position outside the line holds nothing at all, so every walk may step over its ends.
    bool holds(int p, Cell value) const { return contains(p) && cells_[p * cellStep_] == value; }
    bool isBlack(int p) const { return holds(p, Cell::Black); }
    bool isWhite(int p) const { return holds(p, Cell::White); }
    bool isBlank(int p) const { return holds(p, Cell::Blank); }
    // Only where the position lies in the line: a walk that keeps to it is spared the check on every cell.
    Cell at(int p) const { return cells_[p * cellStep_]; }

    // The first position from `from` up to `to` that holds the value, or else the one after them.
    int find(Cell value, int from, int to) const {
        if (from > to) return from;
        // The walks below look only at the part of their stretch that lies in the line.
        for (int p = std::max(from, 0), last = std::min(to, length_ - 1); p <= last; ++p) {
            if (at(p) == value) return p;
        }
        return to + 1;
    }
    // The first position from `from` down to `to` that holds the value, or else the one before them.
    int findBack(Cell value, int from, int to) const {
        if (from < to) return from;
        for (int p = std::min(from, length_ - 1), first = std::max(to, 0); p >= first; --p) {
            if (at(p) == value) return p;
        }
        return to - 1;
    }
    // The last of the black cells that follow p, or p when none does; never beyond `limit`.
    int runEnd(int p, int limit) const {
        if (p < -1) return p;
        for (const int last = std::min(limit, length_ - 1); p < last && at(p + 1) == Cell::Black;) ++p;
        return p;
    }
    int runEnd(int p) const { return runEnd(p, length_); }
    // Likewise the first of the black cells that lead up to p.
    int runStart(int p, int limit = 0) const {
        if (p > length_) return p;
        for (const int first = std::max(limit, 0); p > first && at(p - 1) == Cell::Black;) --p;
        return p;
    }

    // Whether no black cell lies between p and the white cell before it, looking no further than `limit`.
    bool isNearestToWall(int p, int limit) const {
        while (p > limit && isBlank(p - 1)) --p;
        return p <= limit || !isBlack(p - 1);
    }

    void put(int p, Cell value) const {
        if (!holds(p, value)) decide(p, value);
    }
    void fill(int from, int to, Cell value) const {
        for (int p = from; p <= to; ++p) put(p, value);
    }
    // Goes round the cell writer: nothing is checked, flagged or drawn.
    void overwrite(int p, Cell value) const;

private:
    void decide(int p, Cell value) const;

    Axis axis_;
    int index_;
    int length_;
    Cell* cells_;
    std::ptrdiff_t cellStep_;
    const Clue* clues_;
    std::ptrdiff_t clueStep_;
    ClueFacts clueFacts_;
    bool isMirrored_ = false;
};

}  // namespace engine
