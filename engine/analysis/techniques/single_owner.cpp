// cMoreMoreHalf: a run that one clue alone can own ties that clue down, and splits the line in two.
//     ......###...........  4 3 7   gives   .###..###....####...
#include <algorithm>

#include "engine/analysis/candidates.h"
#include "engine/analysis/overlap.h"
#include "engine/analysis/technique.h"
#include "engine/tessa32.h"

namespace engine {
namespace {

// A run with no other black cell between its walls, which are white cells or the ends of the open stretch.
struct LoneRun {
    Run cells;
    int leftWall = 0;
    int rightWall = 0;

    bool fillsItsSpace() const { return leftWall + 1 == cells.first && cells.last + 1 == rightWall; }
    LoneRun mirrored(const Line& line) const {
        return {{line.opposite(cells.last), line.opposite(cells.first)},
                line.opposite(rightWall),
                line.opposite(leftWall)};
    }
};

std::optional<int> onlyOwner(const LineFrame& frame, const LoneRun& run) {
    const std::optional<RunOwners> owners = ownersOf(frame, run.cells);
    if (!owners) return std::nullopt;

    if (run.fillsItsSpace()) {
        int matches = 0;
        int owner = 0;
        for (const int k : owners->ofBoth().indices()) {
            if (frame.line.clue(k) != run.cells.length()) continue;
            ++matches;
            owner = k;
        }
        if (matches == 0) flagContradiction();
        return matches == 1 ? std::optional(owner) : std::nullopt;
    }

    if (owners->ofLastCell.last < owners->ofFirstCell.last) {
        flagContradiction();
        return std::nullopt;
    }
    const Candidates range = owners->reachingLastCell();
    return range.single() ? std::optional(range.first) : std::nullopt;
}

// Before a run of the first clue, everything out of its reach is white.
bool whitenBeforeFirstClue(const LineFrame& frame, const LoneRun& run, int owner) {
    if (owner != frame.firstRemaining()) return false;
    frame.line.fill(frame.firstOpen, run.cells.last - frame.line.clue(owner), Cell::White);
    return true;
}

// Black cells before a run of the second clue are the first clue's. What neither clue reaches is white.
bool whitenAroundFirstClue(const LineFrame& frame, const LoneRun& run, int owner) {
    const Line& line = frame.line;
    if (owner != frame.firstRemaining() + 1) return false;
    const int firstBlack = line.find(Cell::Black, frame.firstOpen, run.cells.first - 1);
    if (firstBlack == run.cells.first) return false;

    const int firstClue = line.clue(owner - 1);
    line.fill(firstBlack + firstClue, run.cells.last - line.clue(owner), Cell::White);
    const int lastBlack = line.findBack(Cell::Black, run.leftWall, firstBlack);
    line.fill(frame.firstOpen, lastBlack - firstClue, Cell::White);
    return true;
}

// Returns whether the owner is so near an end that one of the two rules above has dealt with it.
bool whitenNearEnds(const LineFrame& frame, const LoneRun& run, int owner) {
    const LineFrame farFrame = frame.mirrored();
    const LoneRun farRun = run.mirrored(frame.line);
    const int farOwner = frame.line.lastClue() - owner;
    return whitenBeforeFirstClue(frame, run, owner) || whitenBeforeFirstClue(farFrame, farRun, farOwner) ||
           whitenAroundFirstClue(frame, run, owner) || whitenAroundFirstClue(farFrame, farRun, farOwner);
}

// The one place where rows and columns differ: a column goes on to overlap a part of a single open cell.
EndsMeet whereEndsOfAPartMeet(const Line& line) {
    return line.isColumn() ? EndsMeet::AtEndOfLine : EndsMeet::AtEachOther;
}

// Lays the owner's block from the white cell next to its run, at the inner end of the part. `outside` is the
// whole frame as seen from the part's outer end. Returns whether anything of the part is still open.
bool anchorPart(LineFrame& part, const LineFrame& outside) {
    const Anchoring result = edgeFill(part, whereEndsOfAPartMeet(part.line));
    if (result == Anchoring::CluesLaid) {
        const int firstBlack = outside.line.find(Cell::Black, outside.firstOpen, outside.lastOpen);
        outside.line.fill(outside.firstOpen, firstBlack - 1, Cell::White);
    }
    return result == Anchoring::StillOpen;
}

bool endsAreOpen(const LineFrame& frame) {
    return frame.line.isBlank(frame.firstOpen) && frame.line.isBlank(frame.lastOpen);
}

// Overlaps each side of the run with the clues of that side alone. Gives nothing when the walk can go on.
std::optional<Next> splitAtRun(LineFrame& frame, Run run, int owner) {
    const Line& line = frame.line;
    const int cluesAfter = line.lastClue() - owner;

    LineFrame left{line, frame.firstOpen, run.first - 2, frame.leftBlocks, cluesAfter + 1};
    if (!line.isBlank(run.last + 1)) {
        left = {line, frame.firstOpen, run.first - 1, frame.leftBlocks, cluesAfter};
        if (!anchorPart(left, frame)) return Next::Line;
    }
    overlap(left);
    frame.firstOpen = left.firstOpen;
    frame.leftBlocks = left.leftBlocks;
    if (contradicted() || !endsAreOpen(frame)) return Next::SameLine;

    LineFrame right{line, run.last + 2, frame.lastOpen, owner + 1, frame.rightBlocks};
    if (!line.isBlank(run.first - 1)) {
        right = {line, run.last + 1, frame.lastOpen, owner, frame.rightBlocks};
        if (!anchorPart(right, frame.mirrored())) return Next::Line;
    }
    overlap(right);
    frame.lastOpen = right.lastOpen;
    frame.rightBlocks = right.rightBlocks;
    return std::nullopt;
}

Next tieDownSingleOwners(const LineFrame& wholeFrame) {
    LineFrame frame = wholeFrame;
    const Line& line = frame.line;
    for (int p = frame.firstOpen + 1; p < frame.lastOpen && !contradicted(); ++p) {
        if (line.at(p) == Cell::Black && isNearestToWall(line, p, frame.firstOpen)) {
            const Run cells{p, line.runEnd(p, frame.lastOpen)};
            const LoneRun run{cells, seekNextBack(line, Cell::White, p - 1, frame.firstOpen),
                              seekNext(line, Cell::White, cells.last + 1, frame.lastOpen)};
            if (const int other = line.seek(Cell::Black, cells.last + 1, run.rightWall - 1);
                other < run.rightWall) {
                p = other;
                continue;
            }

            const std::optional<int> owner = onlyOwner(frame, run);
            if (!owner) {
                p = run.rightWall;
            } else if (!whitenNearEnds(frame, run, *owner)) {
                if (const std::optional<Next> next = splitAtRun(frame, cells, *owner)) return *next;
                p = run.rightWall;
            }
        }
        if (!endsAreOpen(frame)) return Next::SameLine;
        // The cells before the next black one change nothing, and the ends have just been found open.
        p = seekNext(line, Cell::Black, p + 1, frame.lastOpen - 1) - 1;
    }
    return Next::Line;
}

}  // namespace
}  // namespace engine

void cMoreMoreHalf() {
    engine::applyToAllLines(engine::Technique::SingleOwner, engine::tieDownSingleOwners);
}
