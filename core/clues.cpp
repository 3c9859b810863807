/*
 * Keeps the clues of many lines in one table with equally many slots per line, zeros filling the
 * rest, and derives clues from the black cells of a grid.
 */
#include "core/clues.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace tessa {

ClueTable ClueTable::fromLines(const std::vector<std::vector<Clue>>& lines, int leastSlots) {
    int slotsPerLine = leastSlots;
    // Lines of 1, 3 and 2 clues give 3 slots each, unless leastSlots is larger.
    for (const auto& line : lines) slotsPerLine = std::max(slotsPerLine, static_cast<int>(line.size()));

    ClueTable table(static_cast<int>(lines.size()), slotsPerLine);
    for (int line = 0; line < table.lineCount(); ++line) table.setClues(line, lines[line]);
    return table;
}

std::vector<Clue> ClueTable::cluesOf(int line) const {
    std::vector<Clue> clues;
    for (int slot = 0; slot < slotCount() && at(line, slot) != 0; ++slot) clues.push_back(at(line, slot));
    return clues;
}

void ClueTable::setClues(int line, std::span<const Clue> clues) {
    // Visits the slots beyond the new clues too, so that nothing of a longer, earlier list
    // remains.
    for (int slot = 0; slot < slotCount(); ++slot) {
        at(line, slot) = slot < std::ssize(clues) ? clues[slot] : Clue{0};
    }
}

int ClueTable::total() const {
    return std::accumulate(begin(), end(), 0);
}

ClueTable ClueTable::reshaped(int lines, int slotsPerLine) const {
    ClueTable table;
    // resized returns a plain Grid, which does not convert to a ClueTable, so only the base part
    // is assigned; ClueTable has no fields of its own.
    static_cast<Grid&>(table) = resized(lines, slotsPerLine);
    return table;
}

bool isPlayableSize(const Clues& clues) {
    return std::ranges::all_of(std::array{&clues.rows, &clues.columns}, [](const ClueTable* table) {
        return table->lineCount() <= kLongestPlayedLine && table->slotCount() <= kMostPlayedSlots;
    });
}

std::vector<Clue> runsOf(const Grid<Cell>& cells, LineKind kind, int line) {
    const bool isRow = kind == LineKind::Row;
    std::vector<Clue> runs;
    bool inRun = false;
    for (int position = 0; position < (isRow ? cells.width() : cells.height()); ++position) {
        const bool black = (isRow ? cells.at(position, line) : cells.at(line, position)) == Cell::Black;
        // A run starts at 0 and the next line counts its first cell: black, black, white, black
        // gives 2, 1. A line without black gives an empty list.
        if (black && !inRun) runs.push_back(0);
        if (black) ++runs.back();
        inRun = black;
    }
    return runs;
}

}  // namespace tessa
