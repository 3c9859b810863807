// cNoMid: a gap between two walls that is too short for every clue that could lie in it is white.
//     ..x..x....  3   gives   xxxxxx....
#include "engine/analysis/candidates.h"
#include "engine/analysis/technique.h"
#include "engine/tessa32.h"

namespace engine {
namespace {

// Returns whether the gaps after this one are worth a look.
bool whitenIfTooShort(const LineFrame& frame, Run gap) {
    const Line& line = frame.line;
    if (frame.lastRemaining() < 0) {
        countFill(line);
        return false;
    }
    const std::optional<Candidates> owners = runRange(frame, gap.last);
    if (!owners) return false;

    const std::optional<int> shortest = shortestClue(line, *owners);
    if (!shortest) {
        line.put(gap.last, Cell::White);
        return false;
    }
    if (*shortest == 0) {
        countFill(line);
        return false;
    }
    if (*shortest > gap.length()) line.fill(gap.first, gap.last, Cell::White);
    return true;
}

Next whitenShortGaps(const LineFrame& frame) {
    const Line& line = frame.line;
    int gapStart = frame.firstOpen;
    bool afterWall = true;
    const int last = frame.lastOpen - 1;
    // The cells read lie in the open stretch. Only a decided cell ends a gap.
    for (int p = line.seekOther(Cell::Blank, frame.firstOpen, last); p <= last;
         p = seekNextOther(line, Cell::Blank, gapStart, last)) {
        if (afterWall && line.at(p) == Cell::White && !whitenIfTooShort(frame, {gapStart, p - 1}))
            return Next::Line;
        // The decided cells that follow end no gap, and only the last of them can begin one.
        gapStart = seekNext(line, Cell::Blank, p + 1, last);
        afterWall = line.at(gapStart - 1) == Cell::White && line.at(gapStart) == Cell::Blank;
    }
    if (afterWall) whitenIfTooShort(frame, {gapStart, frame.lastOpen});
    return Next::Line;
}

}  // namespace
}  // namespace engine

void cNoMid() {
    engine::applyToAllLines(engine::Technique::ShortGaps, engine::whitenShortGaps);
}
