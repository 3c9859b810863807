#include "engine/analysis/candidates.h"

#include <algorithm>

namespace engine {
namespace {

// The cell in question, seen from one end of its line. Each bound below is found from both ends: what is a
// highest clue from one is a lowest from the other.
struct View {
    const LineFrame& frame;
    int cell;
};

// The highest clue that can have begun by the cell, when the clues are packed between the white cells.
int highestByPacking(View view) {
    const auto& [frame, cell] = view;
    const Line& line = frame.line;
    int highest = frame.firstRemaining();
    int gap = frame.firstOpen + line.clue(highest);
    while (gap < cell && highest < frame.lastRemaining()) {
        const int end = gap + line.clue(highest + 1);
        gap = line.find(Cell::White, gap + 1, end);
        if (gap <= end) continue;
        if (end >= line.length()) {
            flagContradiction();
            break;
        }
        ++highest;
    }
    return highest;
}

// The lowest clue that is left for the cell when each run before it, and out of its reach, has taken the
// first clue that can hold that run.
int lowestAfterEarlierRuns(View view, int reach) {
    const auto& [frame, cell] = view;
    const Line& line = frame.line;
    const int limit = line.findBack(Cell::White, cell, std::max(cell - reach + 1, frame.firstOpen)) - 1;
    int next = frame.firstRemaining();
    for (int p = frame.firstOpen + 1; p <= limit; ++p) {
        if (!line.isBlack(p)) continue;
        const Run run{p, line.runEnd(p, limit)};
        while (next <= frame.lastRemaining() && line.clue(next) < run.length()) ++next;
        if (next > frame.lastRemaining()) {
            flagContradiction();
            break;
        }
        const int end = p + line.clue(next++) - 1;
        // Only the walk from the far end notices that a white cell cuts the block short.
        p = line.isMirrored() ? std::min(line.find(Cell::White, p + 1, end), end) + 1 : end + 1;
    }
    return next;
}

// The lowest clue that is left: one that is laid from a black cell and falls short of the cell is spent.
int lowestThatReaches(View view) {
    const auto& [frame, cell] = view;
    const Line& line = frame.line;
    int lowest = frame.firstRemaining();
    for (int p = frame.firstOpen; p <= cell && lowest <= line.lastClue(); ++p) {
        if (line.isBlack(p) && p + line.clue(lowest) <= cell) p += line.clue(lowest++);
    }
    return lowest;
}

// Each bound moves inwards until its clue can hold the run. They may pass each other.
Candidates longEnough(const Line& line, Candidates range, int runLength) {
    while (range.last >= 0 && line.clue(range.last) < runLength) --range.last;
    while (range.first <= line.lastClue() && line.clue(range.first) < runLength) ++range.first;
    if (range.last < 0 || range.first > line.lastClue()) flagContradiction();
    return range;
}

Candidates mirrored(const Line& line, Candidates range) {
    return {line.lastClue() - range.last, line.lastClue() - range.first};
}

// What this gives after it has flagged a contradiction means nothing.
Candidates narrowDown(const LineFrame& frame, int cell) {
    const Line& line = frame.line;
    const int lastClue = line.lastClue();
    const Candidates anyClue{0, lastClue};
    const auto unreachable = [&](Candidates answer) {
        if (!contradicted()) line.put(cell, Cell::White);
        return answer;
    };
    if (line.isWhite(cell)) return anyClue;

    int runLength = 0;
    if (line.isBlack(cell)) {
        const Run run{line.runStart(cell), line.runEnd(cell)};
        // Anchoring has closed every run at an end of a line that can be satisfied.
        if (run.first == 0 || run.last == line.length() - 1) {
            flagContradiction();
            return anyClue;
        }
        runLength = run.length();
    }
    if (frame.firstRemaining() > lastClue || frame.lastRemaining() < 0) {
        countFill(line);
        return anyClue;
    }

    const LineFrame mirroredFrame = frame.mirrored();
    const View left{frame, cell};
    const View right{mirroredFrame, line.opposite(cell)};

    Candidates range{lastClue - highestByPacking(right), highestByPacking(left)};
    const int reach = longestClue(line, range);
    if (reach == 0) return unreachable(anyClue);

    range.first = std::max(range.first, lowestAfterEarlierRuns(left, reach));
    range.last = std::min(range.last, lastClue - lowestAfterEarlierRuns(right, reach));

    const Candidates reaching{lowestThatReaches(left), lastClue - lowestThatReaches(right)};
    if (reaching.first > lastClue) return unreachable({lastClue, lastClue});
    if (reaching.last < 0) return unreachable({0, 0});

    range = {std::max(range.first, reaching.first), std::min(range.last, reaching.last)};
    if (range.empty()) return unreachable(anyClue);
    return longEnough(line, range, runLength);
}

}  // namespace

std::optional<Candidates> runRange(const LineFrame& frame, int cell) {
    if (contradicted()) return std::nullopt;
    // The answer must not depend on the end from which the caller looks.
    const Line& line = frame.line;
    const Candidates range = line.isMirrored()
                                 ? mirrored(line, narrowDown(frame.mirrored(), line.opposite(cell)))
                                 : narrowDown(frame, cell);
    if (contradicted()) return std::nullopt;
    return range;
}

Candidates RunOwners::ofBoth() const {
    return {reachingLastCell().first, std::min(ofFirstCell.last, ofLastCell.last)};
}

Candidates RunOwners::reachingLastCell() const {
    return {std::max(ofFirstCell.first, ofLastCell.first), ofFirstCell.last};
}

std::optional<RunOwners> ownersOf(const LineFrame& frame, Run run) {
    const std::optional<Candidates> first = runRange(frame, run.first);
    const std::optional<Candidates> last = run.length() > 1 ? runRange(frame, run.last) : first;
    if (!first || !last) return std::nullopt;
    return RunOwners{*first, *last};
}

int longestClue(const Line& line, Candidates candidates) {
    int longest = 0;
    for (const int k : candidates.indices()) longest = std::max(longest, line.clue(k));
    return longest;
}

std::optional<int> shortestClue(const Line& line, Candidates candidates, int atLeast) {
    std::optional<int> shortest;
    for (const int k : candidates.indices()) {
        const int clue = line.clue(k);
        if (clue >= atLeast) shortest = std::min(clue, shortest.value_or(clue));
    }
    return shortest;
}

}  // namespace engine
