#include "engine/analysis/line_frame.h"

#include <algorithm>
#include <vector>

#include "engine/analysis/line_memory.h"

namespace engine {
namespace {

bool blocksAreTheClues(const Line& line) {
    int k = 0;
    const int lastCell = line.length() - 1;
    // The cell after a block is not black, and the next block mostly begins after it.
    for (int p = line.seek(Cell::Black, 0, lastCell); p <= lastCell;
         p = seekNext(line, Cell::Black, p + 2, lastCell)) {
        const Run block{p, line.runEnd(p)};
        if (block.length() != line.clue(k++)) return false;
        p = block.last;
    }
    return k > line.lastClue();
}

struct CellCounts {
    int black = 0;
    int white = 0;
};

// The line's black and white cells. A line read cell by cell is counted in one walk, not one for each.
CellCounts countCells(const Line& line) {
    if (line.readsContents()) return {line.count(Cell::Black), line.count(Cell::White)};
    CellCounts counts;
    for (int p = 0; p < line.length(); ++p) {
        const Cell cell = line.at(p);
        counts.black += cell == Cell::Black;
        counts.white += cell == Cell::White;
    }
    return counts;
}

// Moves firstOpen to the first blank cell from `p` on, or else to the last cell, counting the closed blocks.
void skipDecidedCells(LineFrame& frame, int p) {
    const Line& line = frame.line;
    for (p = std::max(p, 0); p < line.length() - 1; ++p) {
        const Cell cell = line.at(p);
        if (cell == Cell::Blank) break;
        if (cell == Cell::Black && line.at(p + 1) == Cell::White) ++frame.leftBlocks;
    }
    frame.firstOpen = p;
}

// Likewise moves lastOpen to the last blank cell, or else to the first cell, counting the closed blocks after
// it.
void skipDecidedCellsBack(LineFrame& frame) {
    const Line& line = frame.line;
    int p = line.length() - 1;
    for (; p > 0; --p) {
        const Cell cell = line.at(p);
        if (cell == Cell::Blank) break;
        if (cell == Cell::Black && line.at(p - 1) == Cell::White) ++frame.rightBlocks;
    }
    frame.lastOpen = p;
}

// The open stretch depends on the cells alone, and the techniques ask for it again and again in lines that
// have not changed since, so it is kept for each line with the version of the cells it was found in.
struct KeptStretch {
    std::uint64_t version = 0;
    int firstOpen = 0;
    int lastOpen = 0;
    int leftBlocks = 0;
    int rightBlocks = 0;
};
std::vector<KeptStretch> keptStretches;

// As Line::countPairs, but reading a few cells one at a time, which costs less than reading their words.
int countPairsOf(const Line& line, Cell value, Cell next, int from, int to) {
    constexpr int kFewCells = 16;
    if (to - from >= kFewCells) return line.countPairs(value, next, from, to);
    int count = 0;
    for (int p = from; p <= to; ++p) count += line.at(p) == value && line.at(p + 1) == next;
    return count;
}

// Sets the frame's open stretch, and its blocks closed before and after it.
void findOpenStretch(LineFrame& frame) {
    static KeptStretch unkept;
    const Line& line = frame.line;
    const auto [number, version] = lineMemory().versionOf(line);
    if (std::ssize(keptStretches) <= number)
        keptStretches.resize(std::max(number + 1, lineMemory().lineCount()));
    KeptStretch& kept = line.isMirrored() ? unkept : keptStretches[number];
    if (kept.version == version) {
        frame.firstOpen = kept.firstOpen;
        frame.lastOpen = kept.lastOpen;
        frame.leftBlocks = kept.leftBlocks;
        frame.rightBlocks = kept.rightBlocks;
        return;
    }

    if (!line.readsContents()) {
        // A short line: one walk from each end reads each decided cell once.
        skipDecidedCells(frame, 0);
        skipDecidedCellsBack(frame);
    } else {
        // What those walks find, in a few reads of the line's contents: a closed block at the near end is a
        // black cell before a white one, and at the far end a black cell after a white one.
        const int lastCell = line.length() - 1;
        frame.firstOpen = seekNext(line, Cell::Blank, 0, lastCell - 1);
        frame.lastOpen = seekNextBack(line, Cell::Blank, lastCell, 1);
        frame.leftBlocks = countPairsOf(line, Cell::Black, Cell::White, 0, frame.firstOpen - 1);
        frame.rightBlocks = countPairsOf(line, Cell::White, Cell::Black, frame.lastOpen, lastCell - 1);
    }
    if (!line.isMirrored())
        kept = {version, frame.firstOpen, frame.lastOpen, frame.leftBlocks, frame.rightBlocks};
}

Anchoring anchorNearEnd(LineFrame& frame, EndsMeet endsMeet) {
    const Line& line = frame.line;
    while (line.isBlack(frame.firstOpen - 1)) {
        if (frame.leftBlocks > line.lastClue()) {
            flagContradiction();
            return Anchoring::Contradicted;
        }
        const int wall = line.findBack(Cell::White, frame.firstOpen - 1, 0);
        const int end = wall + line.clue(frame.firstRemaining());
        line.fill(wall + 1, end, Cell::Black);
        if (line.contains(end + 1)) line.put(end + 1, Cell::White);
        if (frame.remainingCount() == 1) return Anchoring::CluesLaid;

        skipDecidedCells(frame, frame.firstOpen - 1);
        const int farEnd = endsMeet == EndsMeet::AtEachOther ? frame.lastOpen : line.length() - 1;
        if (frame.firstOpen >= farEnd) return Anchoring::EndsMet;
        if (contradicted()) return Anchoring::Contradicted;
    }
    return Anchoring::StillOpen;
}

// Finds the frame's open stretch and anchors its ends. Returns whether the line leaves a technique work.
bool anchorFrame(LineFrame& frame) {
    const Line& line = frame.line;
    // No line satisfies a negative clue, and the walks that step by a clue would never end.
    if (line.hasNegativeClue()) {
        flagContradiction();
        return false;
    }

    findOpenStretch(frame);
    if (frame.firstOpen >= frame.lastOpen || line.lastClue() < 0) {
        countFill(line);
        return false;
    }

    if (line.isBlack(frame.firstOpen - 1) || line.isBlack(frame.lastOpen + 1)) {
        const Anchoring result = edgeFill(frame, EndsMeet::AtEachOther);
        if (result == Anchoring::CluesLaid || result == Anchoring::EndsMet) countFill(line);
        if (line.isDone()) return false;
    }
    return true;
}

}  // namespace

std::optional<LineFrame> frameOf(const Line& line) {
    // Made where it is returned: a copy of a frame costs about as much as finding the open stretch kept.
    std::optional<LineFrame> frame(std::in_place, line);
    if (!anchorFrame(*frame)) frame.reset();
    return frame;
}

void countFill(const Line& line) {
    const int blackWanted = line.clueSum();
    const auto [black, white] = countCells(line);
    const int blackMissing = blackWanted - black;
    const int whiteMissing = line.length() - blackWanted - white;
    if (blackMissing < 0 || whiteMissing < 0) return flagContradiction();
    if (blackMissing > 0 && whiteMissing > 0) return;

    const int lastCell = line.length() - 1;
    for (int p = line.seek(Cell::Blank, 0, lastCell); p <= lastCell;
         p = seekNext(line, Cell::Blank, p + 1, lastCell)) {
        line.put(p, blackMissing == 0 ? Cell::White : Cell::Black);
    }
    if (!blocksAreTheClues(line)) return flagContradiction();
    line.markDone();
}

Anchoring edgeFill(LineFrame& frame, EndsMeet endsMeet) {
    if (const Anchoring left = anchorNearEnd(frame, endsMeet); left != Anchoring::StillOpen) return left;

    const Line& line = frame.line;
    LineFrame fromFarEnd = frame.mirrored();
    const Anchoring right = anchorNearEnd(fromFarEnd, endsMeet);
    // What the far end's anchoring found, as the near end sees it. The line itself is as it was.
    frame.firstOpen = line.opposite(fromFarEnd.lastOpen);
    frame.lastOpen = line.opposite(fromFarEnd.firstOpen);
    frame.leftBlocks = fromFarEnd.rightBlocks;
    frame.rightBlocks = fromFarEnd.leftBlocks;
    if (right != Anchoring::StillOpen) return right;

    const int lastCell = line.length() - 1;
    const bool finished = frame.remainingCount() == 0 || line.seek(Cell::Blank, 0, lastCell) > lastCell;
    return finished ? Anchoring::CluesLaid : Anchoring::StillOpen;
}

}  // namespace engine
