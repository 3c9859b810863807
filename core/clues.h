// The clue numbers of a puzzle, and the runs of black cells that they describe.
#pragma once

#include <span>
#include <vector>

#include "core/grid.h"
#include "engine/codes.h"

namespace tessa {

enum class LineKind { Row, Column };

// The clues of all rows or of all columns: at(line, slot). Slot 0 is the first clue; zeros follow the last.
class ClueTable : public Grid<Clue> {
public:
    using Grid::Grid;

    // As many slots as the busiest line needs, and at least `leastSlots`.
    static ClueTable fromLines(const std::vector<std::vector<Clue>>& lines, int leastSlots = 1);

    int lineCount() const { return width(); }
    int slotCount() const { return height(); }

    // The line's slots up to the first that holds 0.
    std::vector<Clue> cluesOf(int line) const;
    // Clues that have no slot are dropped.
    void setClues(int line, std::span<const Clue> clues);

    // The sum of all clues, which is the number of black cells.
    int total() const;

    ClueTable reshaped(int lines, int slotsPerLine) const;
};

struct Clues {
    ClueTable rows;
    ClueTable columns;

    int width() const { return columns.lineCount(); }
    int height() const { return rows.lineCount(); }
    const ClueTable& of(LineKind kind) const { return kind == LineKind::Row ? rows : columns; }

    friend bool operator==(const Clues&, const Clues&) = default;
};

// The narrowest puzzles get a wider clue area than their rows need.
constexpr int leastRowSlots(int width) {
    constexpr int kNarrowWidth = 10;
    constexpr int kNarrowRowSlots = 5;
    return width == kNarrowWidth ? kNarrowRowSlots : 1;
}

// The largest puzzle that is played. A file keeps only the low byte of a clue, so a longer line could hold a
// run that no clue can give; and a line of that length has room for no more runs than this many slots.
constexpr int kLongestPlayedLine = 255;
constexpr int kMostPlayedSlots = (kLongestPlayedLine + 1) / 2;

// Whether both sides and both numbers of slots lie within those bounds.
bool isPlayableSize(const Clues& clues);

// The lengths of the black runs of one row or column, from the left or the top.
std::vector<Clue> runsOf(const Grid<Cell>& cells, LineKind kind, int line);

}  // namespace tessa
