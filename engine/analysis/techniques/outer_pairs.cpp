// cTwoYou: what the two outermost clues at each end tell together.
//     .#..#.....  2 3   gives   .#..##....
#include <algorithm>

#include "engine/analysis/technique.h"
#include "engine/tessa32.h"

namespace engine {
namespace {

// A black third cell is a first clue of 1 or the start of the second clue. Either way the second is white.
void separateLeadingOne(const LineFrame& frame) {
    const Line& line = frame.line;
    const int k = frame.firstRemaining();
    const int third = frame.firstOpen + 2;
    if (line.clue(k) != 1 || !line.isBlack(third)) return;
    line.put(third - 1, Cell::White);

    const int afterSecond = third + line.clue(k + 1);
    if (afterSecond + 1 < frame.lastOpen && line.isWhite(afterSecond + 1)) line.put(afterSecond, Cell::White);
}

// A run too far from a black cell of the first clue to share its block belongs to the second clue, and so
// extends to where that clue ends at the earliest.
void extendSecondClue(const LineFrame& frame) {
    const Line& line = frame.line;
    const int firstClue = line.clue(frame.firstRemaining());
    const int gap = frame.firstOpen + firstClue;
    const int earliestEnd = gap + line.clue(frame.firstRemaining() + 1);
    // A cell that has been put once is left as that put left it, so putting it again would change nothing.
    // And a black cell further on needs longer runs than the one before it: once one puts nothing, nor will
    // the rest. Only where the second clue's reach leaves the line must every black cell look, and so find
    // that out.
    const bool reachesOffLine = !line.contains(earliestEnd);
    int putFrom = earliestEnd + 1;
    for (int p = line.seek(Cell::Black, frame.firstOpen, gap); p <= gap;
         p = seekNext(line, Cell::Black, p + 1, gap)) {
        bool hasPut = false;
        // The end of the run through q, found once for the whole run while no cell is put.
        int runEnd = -1;
        for (int q = gap + 1; q <= earliestEnd; ++q) {
            if (!reachesOffLine && q + 1 >= putFrom) break;
            if (!line.contains(q)) return flagContradiction();
            if (!line.isBlack(q)) continue;
            if (q > runEnd) runEnd = line.runEnd(q);
            if (Run{p, runEnd}.length() <= firstClue) continue;
            line.fill(q + 1, std::min(earliestEnd, putFrom - 1), Cell::Black);
            putFrom = std::min(putFrom, q + 1);
            runEnd = -1;
            hasPut = true;
        }
        if (!reachesOffLine && !hasPut) return;
    }
}

Next reasonFromOuterPairs(const LineFrame& frame) {
    if (frame.remainingCount() < 0) flagContradiction();
    if (frame.remainingCount() == 0) countFill(frame.line);
    if (frame.remainingCount() < 2) return Next::Line;

    const LineFrame fromFarEnd = frame.mirrored();
    separateLeadingOne(frame);
    separateLeadingOne(fromFarEnd);
    extendSecondClue(frame);
    extendSecondClue(fromFarEnd);
    return Next::Line;
}

}  // namespace
}  // namespace engine

void cTwoYou() {
    engine::applyToAllLines(engine::Technique::OuterPairs, engine::reasonFromOuterPairs);
}
