#include "engine/analysis/overlap.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

// Packs the remaining clues towards the near end, each as early as the white cells let it, and gives the
// number of them that fit. A clue's end follows from those before it, so the ends are found in one walk.
int pack(const LineFrame& frame, std::vector<int>& ends) {
    const Line& line = frame.line;
    const int last = line.length() - 1;
    const int count = frame.remainingCount();
    // Room for the clues of the longest line that the program plays, made once.
    constexpr int kMostClues = 128;
    if (std::ssize(ends) < count) ends.resize(std::max(count, kMostClues));
    int end = frame.firstOpen - 2;
    for (int i = 0; i < count; ++i) {
        const int length = line.clue(frame.firstRemaining() + i);
        const int start = end + 2;
        end = start + length - 1;
        // A position before the line holds no white cell.
        for (int p = std::max(start, 0); p <= end; ++p) {
            if (p > last) return i;
            if (line.at(p) == Cell::White) end = p + length;
        }
        // A block cannot end next to a black cell, so it slides on until it covers that run.
        if (line.isBlack(end + 1)) {
            end = line.runEnd(end);
            if (end == last) return i;
        }
        ends[i] = end;
    }
    return count;
}

// Returns whether any of the cells was not black yet.
bool blacken(const Line& line, int from, int to) {
    bool isChanged = false;
    for (int p = from; p <= to; ++p) {
        if (line.isBlack(p)) continue;
        line.put(p, Cell::Black);
        isChanged = true;
    }
    return isChanged;
}

// Kept from call to call only so that they need not be made anew.
std::vector<int> nearEnds;
std::vector<int> farEnds;

}  // namespace

void overlap(const LineFrame& frame) {
    const Line& line = frame.line;
    const LineFrame fromFarEnd = frame.mirrored();
    int nearFits = pack(frame, nearEnds);
    int farFits = pack(fromFarEnd, farEnds);
    for (int k = frame.firstRemaining(); k <= frame.lastRemaining() && !contradicted(); ++k) {
        const int nearIndex = k - frame.firstRemaining();
        const int farIndex = frame.lastRemaining() - k;
        if (nearIndex >= nearFits || farIndex >= farFits) return flagContradiction();
        const int from = line.opposite(farEnds[farIndex]);
        const int to = nearEnds[nearIndex];
        if (!blacken(line, from, to)) continue;

        // The packings hold for the cells that they were made in. A black cell moves a packed clue only where
        // it comes right after the clue's near end or right before its far start. The near ends of the clues
        // before this one lie ever further back, and the far starts of those after it ever further on, so
        // only the clue just before and the clue just after can be moved.
        const bool movesBefore = nearIndex > 0 && from <= nearEnds[nearIndex - 1] + 1;
        const bool movesAfter = farIndex > 0 && line.opposite(farEnds[farIndex - 1]) - 1 <= to;
        if (movesBefore || movesAfter) {
            nearFits = pack(frame, nearEnds);
            farFits = pack(fromFarEnd, farEnds);
        }
    }
}

}  // namespace engine
