#include "engine/analysis/candidates.h"

#include <algorithm>
#include <vector>

#include "engine/analysis/line_memory.h"

namespace engine {
namespace {

// Each bound below is found from both ends of the line: what is a highest clue from one is a lowest from the
// other. A walk from an end does not depend on the cell in question, only on how far it goes, so it is made
// once and taken further when a cell beyond its reach is asked about. It starts again only when the line's
// cells or the frame change, which spares the techniques that ask about many cells of a line.

// The first clue from `next` on that can hold a run of the length.
int firstToHold(const LineFrame& frame, int next, int length) {
    while (next <= frame.lastRemaining() && frame.line.clue(next) < length) ++next;
    return next;
}

// The highest clue that can have begun by a cell, when the clues are packed between the white cells. The walk
// passes through gaps further and further on, and the clue of the first that is not before the cell is the
// one.
class Packing {
public:
    void start(const LineFrame& frame) {
        const int first = frame.firstRemaining();
        steps_.assign(1, {frame.firstOpen + frame.line.clue(first), first});
        fails_ = false;
    }

    // Flags a contradiction when the clues cannot be packed up to the cell.
    int highestBy(const LineFrame& frame, int cell) {
        while (steps_.back().gap < cell && steps_.back().highest < frame.lastRemaining() && !fails_)
            walkOn(frame);
        const auto step = std::ranges::lower_bound(steps_, cell, {}, &Step::gap);
        if (step != steps_.end()) return step->highest;
        if (fails_) flagContradiction();
        return steps_.back().highest;
    }

private:
    struct Step {
        int gap;
        int highest;
    };

    void walkOn(const LineFrame& frame) {
        const Line& line = frame.line;
        const auto [gap, highest] = steps_.back();
        const int end = gap + line.clue(highest + 1);
        const int white = line.find(Cell::White, gap + 1, end);
        if (white <= end) {
            steps_.push_back({white, highest});
        } else if (end >= line.length()) {
            fails_ = true;
        } else {
            steps_.push_back({white, highest + 1});
        }
    }

    std::vector<Step> steps_;
    bool fails_ = false;
};

// Each run before a cell, and out of its reach, takes the first clue that can hold that run.
class EarlierRuns {
public:
    void start(const LineFrame& frame) {
        next_ = frame.firstRemaining();
        p_ = frame.firstOpen + 1;
        isStopped_ = false;
        runs_.clear();
    }

    // The lowest clue left for the cell. Flags a contradiction when some run has none.
    int lowestAfter(const LineFrame& frame, int cell, int reach) {
        const Line& line = frame.line;
        const int limit = line.findBack(Cell::White, cell, std::max(cell - reach + 1, frame.firstOpen)) - 1;
        while (!isStopped_ && p_ <= limit) walkOn(frame);
        const auto after =
            std::ranges::upper_bound(runs_, limit, {}, [](const Walked& run) { return run.cells.first; });
        if (limit <= frame.firstOpen || after == runs_.begin()) return frame.firstRemaining();

        // The walk stops at the limit, and sees only the part of a run before it.
        const Walked& run = *(after - 1);
        const int clue = run.cells.last <= limit
                             ? run.clue
                             : firstToHold(frame, run.clueBefore, limit - run.cells.first + 1);
        if (clue <= frame.lastRemaining()) return clue + 1;
        flagContradiction();
        return clue;
    }

private:
    struct Walked {
        Run cells;       // as far as the black cells go
        int clueBefore;  // the lowest clue left for this run and those after it
        int clue;        // the one it takes; beyond the remaining clues when none can hold it
    };

    void walkOn(const LineFrame& frame) {
        const Line& line = frame.line;
        p_ = line.find(Cell::Black, p_, line.length() - 1);
        if (p_ >= line.length()) return;
        const Run run{p_, line.runEnd(p_, line.length() - 1)};
        const int clue = firstToHold(frame, next_, run.length());
        runs_.push_back({run, next_, clue});
        if (clue > frame.lastRemaining()) {
            isStopped_ = true;
            return;
        }
        next_ = clue + 1;
        const int end = p_ + line.clue(clue) - 1;
        // Only the walk from the far end notices that a white cell cuts the block short.
        p_ = (line.isMirrored() ? std::min(line.find(Cell::White, p_ + 1, end), end) + 1 : end + 1) + 1;
    }

    int next_ = 0;
    int p_ = 0;
    bool isStopped_ = false;
    std::vector<Walked> runs_;
};

// The lowest clue that is left for a cell: one that is laid from a black cell and falls short of the cell is
// spent. Laid in turn from the black cells, the clues end ever further on, so a cell sees those that end
// before it.
class LaidClues {
public:
    void start(const LineFrame& frame) {
        lowest_ = frame.firstRemaining();
        p_ = frame.firstOpen;
        ends_.clear();
    }

    int lowestReaching(const LineFrame& frame, int cell) {
        const Line& line = frame.line;
        while (lowest_ <= line.lastClue() && (ends_.empty() || ends_.back() <= cell)) {
            p_ = line.find(Cell::Black, p_, cell);
            if (p_ > cell) break;
            ends_.push_back(p_ + line.clue(lowest_++));
            p_ = ends_.back() + 1;
        }
        const auto spent = std::upper_bound(ends_.begin(), ends_.end(), cell) - ends_.begin();
        return frame.firstRemaining() + static_cast<int>(spent);
    }

private:
    int lowest_ = 0;
    int p_ = 0;
    std::vector<int> ends_;
};

struct EndWalks {
    Packing packing;
    EarlierRuns earlierRuns;
    LaidClues laidClues;

    void start(const LineFrame& frame) {
        packing.start(frame);
        earlierRuns.start(frame);
        laidClues.start(frame);
    }
};

// The cells and the frame that walks or answers were made for. They hold for as long as both stay.
struct Standing {
    std::uint64_t version = 0;  // of the line's cells, as the line memory counts them
    int firstOpen = 0;
    int lastOpen = 0;
    int leftBlocks = 0;
    int rightBlocks = 0;

    static Standing of(const LineFrame& frame, std::uint64_t version) {
        return {version, frame.firstOpen, frame.lastOpen, frame.leftBlocks, frame.rightBlocks};
    }
    friend bool operator==(const Standing&, const Standing&) = default;
};

// The walks from both ends of the line that a technique is asking about. It asks about one line at a time,
// and what the walks answer is kept for the techniques after it.
struct Walks {
    int line = -1;
    Standing standing;
    EndWalks fromStart;
    EndWalks fromEnd;
};

Walks& walksOf(const LineFrame& frame) {
    static Walks walks;
    const auto [number, version] = lineMemory().versionOf(frame.line);
    const Standing standing = Standing::of(frame, version);
    if (walks.line == number && walks.standing == standing) return walks;
    walks.line = number;
    walks.standing = standing;
    walks.fromStart.start(frame);
    walks.fromEnd.start(frame.mirrored());
    return walks;
}

// The answers given about the cells of one line. The techniques ask about the same runs one after the other.
struct Answers {
    struct Answer {
        std::uint64_t given = 0;  // while the answers stood as `given` says
        Candidates candidates;
    };
    Standing standing;
    std::uint64_t given = 0;  // a number for this standing, never the same for another
    std::vector<Answer> byCell;
};

Answers& answersOf(const LineFrame& frame) {
    static std::vector<Answers> lines;
    static std::uint64_t lastGiven = 0;
    const auto [number, version] = lineMemory().versionOf(frame.line);
    if (std::ssize(lines) <= number) lines.resize(std::max(number + 1, lineMemory().lineCount()));
    Answers& answers = lines[number];
    const Standing standing = Standing::of(frame, version);
    if (answers.standing == standing) return answers;
    answers.standing = standing;
    answers.given = ++lastGiven;
    answers.byCell.resize(frame.line.length());
    return answers;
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

// The candidates of a cell in the open stretch, which is not white, with the run of `runLength` through it.
Candidates candidatesOf(const LineFrame& frame, int cell, int runLength) {
    Walks& walks = walksOf(frame);
    const Line& line = frame.line;
    const int lastClue = line.lastClue();
    const Candidates anyClue{0, lastClue};
    const auto unreachable = [&](Candidates answer) {
        if (!contradicted()) line.put(cell, Cell::White);
        return answer;
    };
    const LineFrame fromEnd = frame.mirrored();
    const int cellFromEnd = line.opposite(cell);

    Candidates range{lastClue - walks.fromEnd.packing.highestBy(fromEnd, cellFromEnd),
                     walks.fromStart.packing.highestBy(frame, cell)};
    if (contradicted()) return anyClue;
    const int reach = longestClue(line, range);
    if (reach == 0) return unreachable(anyClue);

    range.first = std::max(range.first, walks.fromStart.earlierRuns.lowestAfter(frame, cell, reach));
    range.last =
        std::min(range.last, lastClue - walks.fromEnd.earlierRuns.lowestAfter(fromEnd, cellFromEnd, reach));
    if (contradicted()) return anyClue;

    const Candidates reaching{walks.fromStart.laidClues.lowestReaching(frame, cell),
                              lastClue - walks.fromEnd.laidClues.lowestReaching(fromEnd, cellFromEnd)};
    if (reaching.first > lastClue) return unreachable({lastClue, lastClue});
    if (reaching.last < 0) return unreachable({0, 0});

    range = {std::max(range.first, reaching.first), std::min(range.last, reaching.last)};
    if (range.empty()) return unreachable(anyClue);
    return longEnough(line, range, runLength);
}

// What this gives after it has flagged a contradiction means nothing. The cell lies in the line.
Candidates narrowDown(const LineFrame& frame, int cell) {
    const Line& line = frame.line;
    const int lastClue = line.lastClue();
    const Candidates anyClue{0, lastClue};
    if (line.isWhite(cell)) return anyClue;

    // An answer is kept only where the checks below let the cell through, and they look at nothing that its
    // standing does not cover.
    Answers& answers = answersOf(frame);
    Answers::Answer& known = answers.byCell[cell];
    if (known.given == answers.given) return known.candidates;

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

    const Candidates candidates = candidatesOf(frame, cell, runLength);
    // An answer that has decided a cell or found a contradiction would not be given again.
    if (!contradicted() && lineMemory().versionOf(line).stamp == answers.standing.version) {
        known = {answers.given, candidates};
    }
    return candidates;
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
