// One row or column of the lent board with its clues, read from either end. A rule is written once, for the
// near end of a line; the mirrored view applies it to the far end.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>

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
    // Those clues side by side, in their order and then reversed: the lent ones lie a whole line apart.
    const Clue* clues = nullptr;

    // Copies the clues into the room, which holds twice as many as a line of the axis has slots.
    static ClueFacts of(Axis axis, int index, Clue* room);
    // Likewise into room kept for the line until the next call for it.
    static ClueFacts of(Axis axis, int index);
    static int slots(Axis axis) {
        return std::max(axis == Axis::Rows ? puzzle.rowSlots : puzzle.columnSlots, 0);
    }
    // The room that the copy takes for a line of the axis, and for all of them.
    static std::size_t roomOfLine(Axis axis) { return 2 * static_cast<std::size_t>(slots(axis)); }
    static std::size_t roomOfAxis(Axis axis) {
        return static_cast<std::size_t>(std::max(lineCount(axis), 0)) * roomOfLine(axis);
    }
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
          clueFacts_(clues) {}

    // Reads the cells from the line memory's contents of this line, two bits a cell and several cells at a
    // time, where a walk looks for the next cell of a kind. Only while those contents follow every write.
    Line readingContents(const std::uint64_t* contents) const {
        Line line = *this;
        line.contents_ = contents;
        return line;
    }

    // Whether the walks read the line memory's contents, or else the cells one by one.
    bool readsContents() const { return contents_ != nullptr; }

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
        other.clueFacts_.clues += isMirrored_ ? -clueFacts_.count : clueFacts_.count;
        return other;
    }
    bool isMirrored() const { return isMirrored_; }
    int opposite(int p) const { return length_ - 1 - p; }

    // The index of the last clue; -1 when there is none.
    int lastClue() const { return clueFacts_.count - 1; }
    // 0 where there is no such clue.
    int clue(int k) const {
        return static_cast<unsigned>(k) < static_cast<unsigned>(clueFacts_.count) ? clueFacts_.clues[k] : 0;
    }
    // The clues up to the last, in the order seen.
    std::span<const Clue> clues() const {
        return {clueFacts_.clues, static_cast<std::size_t>(clueFacts_.count)};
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
        // A position outside the line is neither blank nor black.
        if (p <= limit || p > length_) return true;
        const int first = std::max(limit, 0);
        const int decided = scanBack(Cell::Blank, false, first, p - 1);
        return decided < first || at(decided) != Cell::Black;
    }

    // As find, as find for a cell that holds another value, and as findBack, but reading the cells many at a
    // time where the line has the line memory's contents: dearer where the cell sought lies next to `from`,
    // cheaper where it lies further off.
    int seek(Cell value, int from, int to) const {
        if (from > to) return from;
        const int last = std::min(to, length_ - 1);
        const int p = scan(value, true, std::max(from, 0), last);
        return p > last ? to + 1 : p;
    }
    int seekOther(Cell value, int from, int to) const {
        if (from > to) return from;
        const int last = std::min(to, length_ - 1);
        const int p = scan(value, false, std::max(from, 0), last);
        return p > last ? to + 1 : p;
    }
    int seekBack(Cell value, int from, int to) const {
        if (from < to) return from;
        const int first = std::max(to, 0);
        const int p = scanBack(value, true, first, std::min(from, length_ - 1));
        return p < first ? to - 1 : p;
    }
    // The number of cells that hold the value.
    int count(Cell value) const {
        const std::uint64_t pattern = contents_ ? patternOf(value) : kNoPattern;
        int count = 0;
        if (pattern == kNoPattern) {
            for (int p = 0; p < length_; ++p) count += at(p) == value;
            return count;
        }
        for (int word = 0; word * kCellsPerWord < length_; ++word) {
            std::uint64_t found = matching(contents_[word], pattern);
            // The contents go on after the last cell with blank ones.
            if ((word + 1) * kCellsPerWord > length_)
                found &= ~std::uint64_t{0} >> (64 - length_ % kCellsPerWord * 2);
            count += std::popcount(found);
        }
        return count;
    }
    // The number of positions p from `from` to `to` that hold `value` while p + 1 holds `next`. All of them
    // and the cells after them lie in the line.
    int countPairs(Cell value, Cell next, int from, int to) const {
        if (!contents_ || isMirrored_ || patternOf(value) == kNoPattern || patternOf(next) == kNoPattern) {
            int count = 0;
            for (int p = from; p <= to; ++p) count += at(p) == value && at(p + 1) == next;
            return count;
        }
        if (from > to) return 0;
        const auto firstWord = static_cast<unsigned>(from) / kCellsPerWord;
        const auto lastWord = static_cast<unsigned>(to) / kCellsPerWord;
        const auto finalWord = static_cast<unsigned>(length_ - 1) / kCellsPerWord;
        int count = 0;
        for (unsigned word = firstWord; word <= lastWord; ++word) {
            // Each cell of the word meets the cell after it, which may be the first of the next word.
            std::uint64_t pairs = matching(contents_[word], patternOf(value));
            pairs &= matching(contents_[word], patternOf(next)) >> 2 |
                     (word < finalWord ? matching(contents_[word + 1], patternOf(next)) << 62 : 0);
            if (word == firstWord)
                pairs &= ~std::uint64_t{0} << (static_cast<unsigned>(from) % kCellsPerWord * 2);
            if (word == lastWord)
                pairs &= ~std::uint64_t{0} >> (62 - static_cast<unsigned>(to) % kCellsPerWord * 2);
            count += std::popcount(pairs);
        }
        return count;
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

    // The first position from `first` up to `last` that holds the value, or does not where `holding` is
    // false; else the one after them. Both lie in the line, or they cross.
    int scan(Cell value, bool holding, int first, int last) const {
        const std::uint64_t pattern = contents_ ? patternOf(value) : kNoPattern;
        if (pattern == kNoPattern) {
            for (int p = first; p <= last; ++p) {
                if ((at(p) == value) == holding) return p;
            }
            return last + 1;
        }
        if (first > last) return last + 1;
        const std::uint64_t flip = holding ? 0 : kLowBits;
        if (!isMirrored_) return firstKept(pattern, flip, first, last);
        const int kept = lastKept(pattern, flip, opposite(last), opposite(first));
        return kept < opposite(last) ? last + 1 : opposite(kept);
    }
    // Likewise the last of them, or else the one before them.
    int scanBack(Cell value, bool holding, int first, int last) const {
        const std::uint64_t pattern = contents_ ? patternOf(value) : kNoPattern;
        if (pattern == kNoPattern) {
            for (int p = last; p >= first; --p) {
                if ((at(p) == value) == holding) return p;
            }
            return first - 1;
        }
        if (first > last) return first - 1;
        const std::uint64_t flip = holding ? 0 : kLowBits;
        if (!isMirrored_) return lastKept(pattern, flip, first, last);
        const int kept = firstKept(pattern, flip, opposite(last), opposite(first));
        return kept > opposite(first) ? first - 1 : opposite(kept);
    }
    // The contents keep cell i of a word in its bits 2i and 2i + 1: none for a blank cell, the low one for a
    // black cell and the high one for a white cell. A pattern is a value's two bits in every cell of a word.
    static constexpr std::uint64_t kLowBits = 0x5555'5555'5555'5555;
    static constexpr std::uint64_t kNoPattern = 0xFFFF'FFFF'FFFF'FFFF;
    static constexpr int kCellsPerWord = 32;
    static std::uint64_t patternOf(Cell value) {
        switch (value) {
            case Cell::Blank: return 0;
            case Cell::Black: return kLowBits;
            case Cell::White: return kLowBits << 1;
        }
        return kNoPattern;
    }
    // The low bit of each cell of the word that matches the pattern, or of each that does not where `flip`
    // is kLowBits.
    static std::uint64_t matching(std::uint64_t word, std::uint64_t pattern, std::uint64_t flip = 0) {
        const std::uint64_t same = ~(word ^ pattern);
        return (same & same >> 1 & kLowBits) ^ flip;
    }
    // The first and the last kept position from `first` to `last` that match, or else the one after or
    // before them. Kept positions count from the near end of the line as it is, not as it is seen.
    int firstKept(std::uint64_t pattern, std::uint64_t flip, int first, int last) const {
        auto word = static_cast<unsigned>(first) / kCellsPerWord;
        const unsigned lastWord = static_cast<unsigned>(last) / kCellsPerWord;
        std::uint64_t found = matching(contents_[word], pattern, flip) &
                              ~std::uint64_t{0} << (static_cast<unsigned>(first) % kCellsPerWord * 2);
        while (found == 0) {
            if (++word > lastWord) return last + 1;
            found = matching(contents_[word], pattern, flip);
        }
        return std::min(static_cast<int>(word * kCellsPerWord) + std::countr_zero(found) / 2, last + 1);
    }
    int lastKept(std::uint64_t pattern, std::uint64_t flip, int first, int last) const {
        auto word = static_cast<unsigned>(last) / kCellsPerWord;
        const unsigned firstWord = static_cast<unsigned>(first) / kCellsPerWord;
        std::uint64_t found = matching(contents_[word], pattern, flip) &
                              ~std::uint64_t{0} >> (62 - static_cast<unsigned>(last) % kCellsPerWord * 2);
        while (found == 0) {
            if (word-- == firstWord) return first - 1;
            found = matching(contents_[word], pattern, flip);
        }
        return std::max(static_cast<int>(word * kCellsPerWord) + (63 - std::countl_zero(found)) / 2,
                        first - 1);
    }

    Axis axis_;
    int index_;
    int length_;
    bool isMirrored_ = false;
    Cell* cells_;
    std::ptrdiff_t cellStep_;
    ClueFacts clueFacts_;
    const std::uint64_t* contents_ = nullptr;
};

}  // namespace engine
