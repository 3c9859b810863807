// cHashiKara: a run near an end that only the outermost clue can own whitens what that clue cannot reach.
//     ....#...#.  1 3   gives   xxxx#...#.
#include "engine/analysis/candidates.h"
#include "engine/analysis/technique.h"
#include "engine/tessa32.h"

namespace engine {
namespace {

// Returns whether the other end of the line is worth a look.
bool confineOutermostClue(const LineFrame& frame) {
    const Line& line = frame.line;
    const int start = line.seek(Cell::Black, frame.firstOpen, line.length() - 2);
    if (start > line.length() - 2 || line.seek(Cell::White, frame.firstOpen, start) < start) return false;

    const Run run{start, line.runEnd(start)};
    const std::optional<RunOwners> owners = ownersOf(frame, run);
    if (!owners) return false;
    const int k = frame.firstRemaining();
    if (k > line.lastClue()) {
        flagContradiction();
        return false;
    }

    const int clue = line.clue(k);
    const bool fitsBeforeRun = run.first - frame.firstOpen > clue;
    if (fitsBeforeRun && longestClue(line, {k + 1, owners->ofBoth().last}) >= run.length()) return true;

    line.fill(frame.firstOpen, run.last - clue, Cell::White);
    if (k == line.lastClue()) return false;

    const int unreached = run.first + clue;
    const int wall = line.seek(Cell::White, unreached, line.length() - 1);
    const bool nextFitsBeforeWall = run.last + 1 + line.clue(k + 1) < wall;
    if (!nextFitsBeforeWall) line.fill(unreached, wall - 1, Cell::White);
    return true;
}

Next confineOutermostClues(const LineFrame& frame) {
    if (confineOutermostClue(frame)) confineOutermostClue(frame.mirrored());
    return Next::Line;
}

}  // namespace
}  // namespace engine

void cHashiKara() {
    engine::applyToAllLines(engine::Technique::EdgeRuns, engine::confineOutermostClues);
}
