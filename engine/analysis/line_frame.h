// The part of a line that is still open, and the steps that every technique shares: finding that part,
// finishing a line, and laying the blocks that touch its decided ends.
#pragma once

#include <optional>

#include "engine/analysis/line.h"

namespace engine {

// The open stretch firstOpen..lastOpen. The blocks that are closed before and after it have used up their
// clues; the clues between those remain.
struct LineFrame {
    Line line;
    int firstOpen = 0;
    int lastOpen = 0;
    int leftBlocks = 0;
    int rightBlocks = 0;

    int firstRemaining() const { return leftBlocks; }
    int lastRemaining() const { return line.lastClue() - rightBlocks; }
    int remainingCount() const { return lastRemaining() - firstRemaining() + 1; }

    LineFrame mirrored() const {
        return {line.mirrored(), line.opposite(lastOpen), line.opposite(firstOpen), rightBlocks, leftBlocks};
    }
};

// As Line::seek, Line::seekOther, Line::seekBack and Line::isNearestToWall, but looking at the first cell
// that they read before reading many at a time: in the walks of the rules, the cell sought lies next to where
// they start as often as not, and there one read costs less than a word's. The limit of isNearestToWall lies
// in the line, as an open stretch's first cell does.
inline int seekNext(const Line& line, Cell value, int from, int to) {
    return from <= to && line.holds(from, value) ? from : line.seek(value, from, to);
}
inline int seekNextOther(const Line& line, Cell value, int from, int to) {
    return from <= to && line.contains(from) && line.at(from) != value ? from
                                                                       : line.seekOther(value, from, to);
}
inline int seekNextBack(const Line& line, Cell value, int from, int to) {
    return from >= to && line.holds(from, value) ? from : line.seekBack(value, from, to);
}
inline bool isNearestToWall(const Line& line, int p, int limit) {
    if (p <= limit || p > line.length()) return true;
    const Cell before = line.at(p - 1);
    // A cell that holds none of the three values is a wall as a white one is.
    return before == Cell::Blank ? line.isNearestToWall(p - 1, limit) : before != Cell::Black;
}

// The frame of a line whose ends are anchored, or nothing when the line leaves a technique no work.
std::optional<LineFrame> frameOf(const Line& line);

// The finish check. When all the black cells or all the white cells are there, the rest take the other
// colour, and the line is done if its blocks are its clues.
void countFill(const Line& line);

enum class Anchoring {
    StillOpen,
    CluesLaid,  // no clue, or no cell, remains
    EndsMet,
    Contradicted,
};

// When anchoring has nothing left between its two ends.
enum class EndsMeet { AtEachOther, AtEndOfLine };

// The edge anchoring. A black cell next to the open stretch begins the next clue's block, which is laid at
// full length; the frame shrinks past it, and so on from both sides.
Anchoring edgeFill(LineFrame& frame, EndsMeet endsMeet);

}  // namespace engine
