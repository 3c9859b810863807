// cMaxElement: no run may grow longer than the longest clue that can own it.
//     .##.#.....  3 1   gives   .##x#x....
#include "engine/analysis/candidates.h"
#include "engine/analysis/technique.h"
#include "engine/tessa32.h"

namespace engine {
namespace {

// A run that is as long as the longest clue able to own it cannot grow, so both its ends are white.
void closeFinishedRun(const LineFrame& frame, Run run) {
    const std::optional<RunOwners> owners = ownersOf(frame, run);
    if (!owners) return;
    const Candidates ofBoth = owners->ofBoth();
    if (ofBoth.empty()) return flagContradiction();
    if (longestClue(frame.line, ofBoth) != run.length()) return;
    frame.line.put(run.last + 1, Cell::White);
    frame.line.put(run.first - 1, Cell::White);
}

// The one cell between two runs is white when no clue could own them joined.
void keepRunsApart(const LineFrame& frame, int between) {
    const Line& line = frame.line;
    const std::optional<Candidates> owners = runRange(frame, between);
    if (!owners) return;
    const Run joined{line.runStart(between, frame.firstOpen), line.runEnd(between, frame.lastOpen)};
    if (joined.length() > longestClue(line, *owners)) line.put(between, Cell::White);
}

Next limitRunLengths(const LineFrame& frame) {
    const Line& line = frame.line;
    if (frame.lastRemaining() == -1) return Next::Line;

    for (int p = frame.firstOpen + 1; p < frame.lastOpen && !contradicted(); ++p) {
        // Only a black cell, or the cell after one, has a run to close or two runs to keep apart.
        if (line.at(p - 1) != Cell::Black) p = seekNext(line, Cell::Black, p, frame.lastOpen - 1);
        if (p == frame.lastOpen) break;
        // The cells read lie in the open stretch. Those inside a run have nothing to do.
        if (line.at(p) == Cell::Black) {
            const int first = line.runStart(p, frame.firstOpen + 1);
            p = line.runEnd(p, frame.lastOpen - 1);
            if (line.at(p + 1) != Cell::Black) closeFinishedRun(frame, {first, p});
        } else if (line.at(p) == Cell::Blank && line.at(p - 1) == Cell::Black &&
                   line.at(p + 1) == Cell::Black) {
            keepRunsApart(frame, p);
        }
    }
    return Next::Line;
}

}  // namespace
}  // namespace engine

void cMaxElement() {
    engine::applyToAllLines(engine::Technique::LongestOwner, engine::limitRunLengths);
}
