// cMinElement: a run near a wall grows away from it, to the length of the shortest clue that can own it.
//     x.#.......  4   gives   x.###.....
#include "engine/analysis/candidates.h"
#include "engine/analysis/technique.h"
#include "engine/tessa32.h"

namespace engine {
namespace {

// Grows the run that starts at `start`, and returns the last cell that the sweep need not look at.
int growFromWall(const LineFrame& frame, int start) {
    const Line& line = frame.line;
    const Run run{start, line.runEnd(start, frame.lastOpen)};
    const int afterRun = run.last + 1;
    if (afterRun <= frame.lastOpen && line.isWhite(afterRun)) return afterRun;

    // A run that is not nearest to the wall does not grow, nor does any after it before the next white cell.
    if (!isNearestToWall(line, start, frame.firstOpen))
        return seekNext(line, Cell::White, afterRun, frame.lastOpen);

    const std::optional<RunOwners> owners = ownersOf(frame, run);
    if (!owners) return afterRun;
    const std::optional<int> shortest = shortestClue(line, owners->reachingLastCell(), run.length());
    if (!shortest) {
        flagContradiction();
        return afterRun;
    }

    const int earliestEnd = seekNextBack(line, Cell::White, start - 1, frame.firstOpen) + *shortest;
    if (earliestEnd <= start) return afterRun;
    line.fill(start + 1, earliestEnd, Cell::Black);
    return earliestEnd + 1;
}

void sweep(const LineFrame& frame, int from, int to) {
    const Line& line = frame.line;
    for (int p = line.seek(Cell::Black, from, to); p <= to && !contradicted();
         p = seekNext(line, Cell::Black, p + 1, to)) {
        p = growFromWall(frame, p);
    }
}

Next growRunsFromWalls(const LineFrame& frame) {
    sweep(frame, frame.firstOpen + 1, frame.lastOpen - 1);
    if (!frame.line.isBlank(frame.lastOpen)) return frame.line.isDone() ? Next::Line : Next::SameLine;

    const LineFrame fromFarEnd = frame.mirrored();
    sweep(fromFarEnd, fromFarEnd.firstOpen, fromFarEnd.lastOpen);
    return Next::Line;
}

}  // namespace
}  // namespace engine

void cMinElement() {
    engine::applyToAllLines(engine::Technique::ShortestOwner, engine::growRunsFromWalls);
}
