#include "engine/analysis/candidates.h"

#include <algorithm>
#include <bit>
#include <memory>
#include <vector>

#include "engine/analysis/line_memory.h"

namespace engine {
namespace {

// Each bound below is found from both ends of the line: what is a highest clue from one is a lowest from the
// other. A walk from an end does not depend on the cell in question, only on how far it goes, so it is made
// once and taken further when a cell beyond its reach is asked about, which spares the techniques that ask
// about many cells of a line. When some of the line's cells change, it keeps what it found before it reached
// the first of them; when the frame changes, it starts again.

// The black and white cells of a line, read from the line memory's copy of its cells, two bits a cell, and
// seen from one end. The walks below look for the next black cell and the end of its run, and for the last
// white cell within a run's reach, a word of 32 cells at a time, which pays in the long stretches without
// one. The white cell that the packing looks for lies so near that reading the cells one by one costs less.
class CellWords {
public:
    CellWords(const Line& line, bool isFromEnd)
        : words_(lineMemory().contentsOf(line)), length_(line.length()), isFromEnd_(isFromEnd) {}

    // As Line::find for a black cell, and Line::findBack for a white one.
    int findBlack(int from, int to) const {
        if (!isFromEnd_) return next(Kind::Black, from, to);
        return opposite(previous(Kind::Black, opposite(from), opposite(to)));
    }
    int findWhiteBack(int from, int to) const {
        if (!isFromEnd_) return previous(Kind::White, from, to);
        return opposite(next(Kind::White, opposite(from), opposite(to)));
    }
    // As Line::find for a black cell from `from` to the end of the line, and Line::runEnd from that cell, in
    // one reading of the words. When there is no such cell, the run's first cell lies beyond the line.
    Run blackRunFrom(int from) const {
        if (!isFromEnd_) return blackRunUpFrom(from);
        const Run run = blackRunDownFrom(opposite(from));
        return {opposite(run.first), opposite(run.last)};
    }

private:
    static constexpr int kCellsPerWord = 32;
    static constexpr std::uint64_t kLowBits = 0x5555555555555555U;

    enum class Kind { Black, White };

    int opposite(int p) const { return length_ - 1 - p; }

    // The first black cell from `from` on, up to the end of the line, and the last of the black cells that
    // follow it. The words go on after the last cell with blank ones.
    Run blackRunUpFrom(int from) const {
        const int last = length_ - 1;
        if (from > last) return {from, from};
        from = std::max(from, 0);
        const int lastWord = last / kCellsPerWord;
        int word = from / kCellsPerWord;
        std::uint64_t black = cellsIn(word, Kind::Black) & (~std::uint64_t{0} << (from % kCellsPerWord * 2));
        while (black == 0) {
            if (++word > lastWord) return {length_, length_};
            black = cellsIn(word, Kind::Black);
        }
        const int bit = std::countr_zero(black);
        const int first = word * kCellsPerWord + bit / 2;
        if (first > last) return {length_, length_};
        std::uint64_t notBlack = ~black & kLowBits & (~std::uint64_t{0} << bit);
        while (notBlack == 0) {
            if (++word > lastWord) return {first, last};
            notBlack = ~cellsIn(word, Kind::Black) & kLowBits;
        }
        return {first, std::min(word * kCellsPerWord + std::countr_zero(notBlack) / 2 - 1, last)};
    }
    // Likewise the last black cell from `from` down to the start of the line, as `first`, and the first of
    // the black cells that lead up to it, as `last`.
    Run blackRunDownFrom(int from) const {
        if (from < 0) return {from, from};
        from = std::min(from, length_ - 1);
        int word = from / kCellsPerWord;
        std::uint64_t black =
            cellsIn(word, Kind::Black) & (~std::uint64_t{0} >> (63 - from % kCellsPerWord * 2));
        while (black == 0) {
            if (--word < 0) return {-1, -1};
            black = cellsIn(word, Kind::Black);
        }
        const int bit = 63 - std::countl_zero(black);
        const int first = word * kCellsPerWord + bit / 2;
        std::uint64_t notBlack = ~black & kLowBits & ((std::uint64_t{1} << bit) - 1);
        while (notBlack == 0) {
            if (--word < 0) return {first, 0};
            notBlack = ~cellsIn(word, Kind::Black) & kLowBits;
        }
        return {first, word * kCellsPerWord + (63 - std::countl_zero(notBlack)) / 2 + 1};
    }

    // The low bit of each cell of the word that is of the kind.
    std::uint64_t cellsIn(int word, Kind kind) const {
        const std::uint64_t cells = words_[word];
        switch (kind) {
            case Kind::Black: return cells & ~(cells >> 1) & kLowBits;
            case Kind::White: return cells >> 1 & ~cells & kLowBits;
        }
        return 0;
    }

    // The first from `from` up to `to`, in the line's own order, or else the one after them.
    int next(Kind kind, int from, int to) const {
        if (from > to) return from;
        const int first = std::max(from, 0);
        const int last = std::min(to, length_ - 1);
        if (first > last) return to + 1;
        int word = first / kCellsPerWord;
        std::uint64_t found = cellsIn(word, kind) & (~std::uint64_t{0} << (first % kCellsPerWord * 2));
        while (found == 0) {
            if (++word > last / kCellsPerWord) return to + 1;
            found = cellsIn(word, kind);
        }
        const int p = word * kCellsPerWord + std::countr_zero(found) / 2;
        return p <= last ? p : to + 1;
    }
    // The first from `from` down to `to`, or else the one before them.
    int previous(Kind kind, int from, int to) const {
        if (from < to) return from;
        const int first = std::min(from, length_ - 1);
        const int last = std::max(to, 0);
        if (first < last) return to - 1;
        int word = first / kCellsPerWord;
        std::uint64_t found = cellsIn(word, kind) & (~std::uint64_t{0} >> (63 - first % kCellsPerWord * 2));
        while (found == 0) {
            if (--word < last / kCellsPerWord) return to - 1;
            found = cellsIn(word, kind);
        }
        const int p = word * kCellsPerWord + (63 - std::countl_zero(found)) / 2;
        return p >= last ? p : to - 1;
    }

    const std::uint64_t* words_;
    int length_;
    bool isFromEnd_;
};

// What a walk has found, in the order found. It lives in room made for as much as the longest line can give,
// so that a walk starts and grows without asking for any. Questions come in order along the line more often
// than not, so each search starts where the last one ended.
template <typename Found>
class Trail {
public:
    void placeIn(Found* room) { found_ = room; }
    void start() {
        count_ = 0;
        last_ = 0;
    }
    bool empty() const { return count_ == 0; }
    int size() const { return count_; }
    const Found& operator[](int i) const { return found_[i]; }
    const Found& back() const { return found_[count_ - 1]; }
    void push(const Found& found) { found_[count_++] = found; }
    void pop() {
        --count_;
        last_ = std::min(last_, count_);
    }

    // How many have a key up to `key`; the keys rise along the trail. A walk has mostly just gone past the
    // key, so the end is looked at first.
    template <typename Key>
    int countUpTo(int key, Key keyOf) {
        if (count_ == 0 || keyOf(found_[count_ - 1]) <= key) return count_;
        if (count_ == 1 || keyOf(found_[count_ - 2]) <= key) return count_ - 1;
        // The last two lie beyond the key.
        int i = std::min(last_, count_ - 2);
        while (i > 0 && keyOf(found_[i - 1]) > key) --i;
        while (keyOf(found_[i]) <= key) ++i;
        last_ = i;
        return i;
    }

private:
    Found* found_ = nullptr;
    int count_ = 0;
    int last_ = 0;  // where the last search ended
};

// The first clue from `next` on that can hold a run of the length.
int firstToHold(const LineFrame& frame, int next, int length) {
    // None of them lies before the first remaining clue.
    const std::span<const Clue> clues = frame.line.clues();
    for (const int last = frame.lastRemaining(); next <= last && clues[next] < length;) ++next;
    return next;
}

// The highest clue that can have begun by a cell, when the clues are packed between the white cells. The walk
// passes through gaps further and further on, and the clue of the first that is not before the cell is the
// one.
class Packing {
public:
    void start(const LineFrame& frame) {
        const int first = frame.firstRemaining();
        steps_.start();
        steps_.push({frame.firstOpen + frame.line.clue(first), first});
        fails_ = false;
    }

    // Drops the steps that read the cell `changed` or any after it.
    void keepBefore(int changed) {
        while (steps_.size() > 1 && steps_.back().gap >= changed) steps_.pop();
        fails_ = false;
    }

    // Flags a contradiction when the clues cannot be packed up to the cell.
    int highestBy(const LineFrame& frame, int cell) {
        const int lastRemaining = frame.lastRemaining();
        for (Step last = steps_.back(); last.gap < cell && last.highest < lastRemaining && !fails_;)
            last = walkOn(frame, last);
        const int before = steps_.countUpTo(cell - 1, [](const Step& step) { return step.gap; });
        if (before < steps_.size()) return steps_[before].highest;
        if (fails_) flagContradiction();
        return steps_.back().highest;
    }

    // A step reads no cell beyond its gap, and the first reads none.
    struct Step {
        int gap;
        int highest;
    };
    void placeIn(Step* room) { steps_.placeIn(room); }

private:
    // Gives the last step, which is `last` itself when the clues cannot be packed any further.
    Step walkOn(const LineFrame& frame, Step last) {
        const Line& line = frame.line;
        const int end = last.gap + line.clue(last.highest + 1);
        const int white = line.find(Cell::White, last.gap + 1, end);
        if (white <= end) {
            last.gap = white;
        } else if (end >= line.length()) {
            fails_ = true;
            return last;
        } else {
            last = {white, last.highest + 1};
        }
        steps_.push(last);
        return last;
    }

    Trail<Step> steps_;
    bool fails_ = false;
};

// Each run before a cell, and out of its reach, takes the first clue that can hold that run.
class EarlierRuns {
public:
    void start(const LineFrame& frame) {
        next_ = frame.firstRemaining();
        p_ = frame.firstOpen + 1;
        isStopped_ = false;
        runs_.start();
    }

    void keepBefore(const LineFrame& frame, int changed) {
        while (!runs_.empty() && runs_.back().after > changed) runs_.pop();
        if (runs_.empty()) return start(frame);
        next_ = runs_.back().clue + 1;
        p_ = runs_.back().after;
        isStopped_ = runs_.back().clue > frame.lastRemaining();
    }

    // The lowest clue left for the cell. Flags a contradiction when some run has none.
    int lowestAfter(const LineFrame& frame, const CellWords& cells, int cell, int reach) {
        const int limit = cells.findWhiteBack(cell, std::max(cell - reach + 1, frame.firstOpen)) - 1;
        if (!isStopped_ && p_ <= limit) walkTo(frame, cells, limit);
        if (limit <= frame.firstOpen) return frame.firstRemaining();
        const int before = runs_.countUpTo(limit, [](const Walked& run) { return run.cells.first; });
        if (before == 0) return frame.firstRemaining();

        // The walk stops at the limit, and sees only the part of a run before it.
        const Walked& run = runs_[before - 1];
        const int clue = run.cells.last <= limit
                             ? run.clue
                             : firstToHold(frame, run.clueBefore, limit - run.cells.first + 1);
        if (clue <= frame.lastRemaining()) return clue + 1;
        flagContradiction();
        return clue;
    }

    struct Walked {
        Run cells;       // as far as the black cells go
        int clueBefore;  // the lowest clue left for this run and those after it
        int clue;        // the one it takes; beyond the remaining clues when none can hold it
        int after;       // where the walk goes on; no cell read for this run lies at it or beyond
    };
    void placeIn(Walked* room) { runs_.placeIn(room); }

private:
    // Mostly the walk has already gone past the limit. Kept out of the question, the walk leaves it small
    // enough to be built into the questions that ask it.
    [[gnu::noinline]] void walkTo(const LineFrame& frame, const CellWords& cells, int limit) {
        const Line& line = frame.line;
        const int lastRemaining = frame.lastRemaining();
        int p = p_;
        int next = next_;
        while (p <= limit) {
            const Run run = cells.blackRunFrom(p);
            p = run.first;
            if (p >= line.length()) break;
            const int clue = firstToHold(frame, next, run.length());
            if (clue > lastRemaining) {
                runs_.push({run, next, clue, run.last + 2});
                isStopped_ = true;
                break;
            }
            const int clueBefore = next;
            next = clue + 1;
            const int end = p + line.clue(clue) - 1;
            // Only the walk from the far end notices that a white cell cuts the block short.
            p = (line.isMirrored() ? std::min(line.find(Cell::White, p + 1, end), end) + 1 : end + 1) + 1;
            runs_.push({run, clueBefore, clue, p});
        }
        p_ = p;
        next_ = next;
    }

    int next_ = 0;
    int p_ = 0;
    bool isStopped_ = false;
    Trail<Walked> runs_;
};

// The lowest clue that is left for a cell: one that is laid from a black cell and falls short of the cell is
// spent. Laid in turn from the black cells, the clues end ever further on, so a cell sees those that end
// before it.
class LaidClues {
public:
    void start(const LineFrame& frame) {
        lowest_ = frame.firstRemaining();
        p_ = frame.firstOpen;
        ends_.start();
    }

    void keepBefore(const LineFrame& frame, int changed) {
        while (!ends_.empty() && ends_.back().black >= changed) ends_.pop();
        lowest_ = frame.firstRemaining() + ends_.size();
        p_ = ends_.empty() ? frame.firstOpen : ends_.back().end + 1;
    }

    int lowestReaching(const LineFrame& frame, const CellWords& cells, int cell) {
        const Line& line = frame.line;
        const int lastClue = line.lastClue();
        // The walk goes on until a clue laid ends beyond the cell.
        for (int end = ends_.empty() ? cell : ends_.back().end; end <= cell && lowest_ <= lastClue;) {
            p_ = cells.findBlack(p_, cell);
            if (p_ > cell) break;
            end = p_ + line.clue(lowest_++);
            ends_.push({p_, end});
            p_ = end + 1;
        }
        return frame.firstRemaining() + ends_.countUpTo(cell, [](const Laid& laid) { return laid.end; });
    }

    // A clue laid from a black cell; the walk read no cell beyond that one.
    struct Laid {
        int black;
        int end;
    };
    void placeIn(Laid* room) { ends_.placeIn(room); }

private:
    int lowest_ = 0;
    int p_ = 0;
    Trail<Laid> ends_;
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
    void keepBefore(const LineFrame& frame, int changed) {
        packing.keepBefore(changed);
        earlierRuns.keepBefore(frame, changed);
        laidClues.keepBefore(frame, changed);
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

// The room for the walks of a line, made in one piece for each kind when a puzzle with longer lines or more
// clues comes.
struct Room {
    int steps = 0;  // a step for each gap, and the first
    int runs = 0;   // a run takes two cells at the least
    int clues = 0;
    int words = 0;  // of a line's cells as the line memory keeps them
    std::unique_ptr<Packing::Step[]> packingSteps;
    std::unique_ptr<EarlierRuns::Walked[]> earlierRuns;
    std::unique_ptr<LaidClues::Laid[]> laidClues;
    std::unique_ptr<std::uint64_t[]> contents;

    bool fitsThePuzzle() const {
        return steps >= std::max(puzzle.width, puzzle.height) + 2 &&
               clues >= std::max(puzzle.rowSlots, puzzle.columnSlots) && words == lineMemory().contentWords();
    }
    void makeForThePuzzle() {
        const int longest = std::max(puzzle.width, puzzle.height);
        steps = longest + 2;
        runs = longest / 2 + 2;
        clues = std::max(puzzle.rowSlots, puzzle.columnSlots);
        words = lineMemory().contentWords();
        // A walk from each end.
        packingSteps = std::make_unique_for_overwrite<Packing::Step[]>(2 * static_cast<std::size_t>(steps));
        earlierRuns =
            std::make_unique_for_overwrite<EarlierRuns::Walked[]>(2 * static_cast<std::size_t>(runs));
        laidClues =
            std::make_unique_for_overwrite<LaidClues::Laid[]>(2 * static_cast<std::size_t>(clues + 1));
        contents = std::make_unique_for_overwrite<std::uint64_t[]>(words);
    }
};

// The walks from both ends of the line that a technique is asking about. It asks about one line at a time,
// and what the walks answer is kept for the techniques after it. When a technique has changed some of the
// line's cells, each walk keeps what it found before it reached the first of them, so that only the part from
// there on is walked again. Keeping the walks of every line would spare more walking, but the fresh memory
// for them costs more time than that walking, even on the puzzles that need the search.
struct Walks {
    int line = -1;
    Standing standing;
    std::uint64_t given = 0;  // the number of the answers' standing that they were last found to stand for
    int length = 0;
    int words = 0;
    std::uint64_t* contents = nullptr;  // the cells that the walks have read, as the line memory keeps them
    std::uint64_t clues = 0;            // the line memory's number for the clues that they were walked with
    EndWalks fromStart;
    EndWalks fromEnd;

    void placeIn(Room& room) {
        for (const int end : {0, 1}) {
            EndWalks& walks = end == 0 ? fromStart : fromEnd;
            walks.packing.placeIn(&room.packingSteps[end * room.steps]);
            walks.earlierRuns.placeIn(&room.earlierRuns[end * room.runs]);
            walks.laidClues.placeIn(&room.laidClues[end * (room.clues + 1)]);
        }
        words = room.words;
        contents = room.contents.get();
    }

    void start(const LineFrame& frame) {
        const Line& line = frame.line;
        length = line.length();
        std::copy_n(lineMemory().contentsOf(line), words, contents);
        clues = lineMemory().puzzleNumber();
        fromStart.start(frame);
        fromEnd.start(frame.mirrored());
    }

    // Gives false when nothing of the walks can be kept.
    bool catchUp(const LineFrame& frame) {
        const Line& line = frame.line;
        // Other clues make the line memory start on a new puzzle.
        if (length != line.length() || clues != lineMemory().puzzleNumber()) return false;
        const std::uint64_t* now = lineMemory().contentsOf(line);
        int first = -1;
        int last = -1;
        for (int word = 0; word < words; ++word) {
            const std::uint64_t changes = contents[word] ^ now[word];
            if (changes == 0) continue;
            if (first < 0) first = word * kCellsPerWord + std::countr_zero(changes) / kBitsPerCell;
            last = word * kCellsPerWord + (63 - std::countl_zero(changes)) / kBitsPerCell;
            contents[word] = now[word];
        }
        if (first < 0) return true;
        fromStart.keepBefore(frame, first);
        fromEnd.keepBefore(frame.mirrored(), line.opposite(last));
        return true;
    }

private:
    static constexpr int kBitsPerCell = 2;
    static constexpr int kCellsPerWord = 64 / kBitsPerCell;
};

// The walks of the line last asked about.
Walks theWalks;

// Makes the walks again for another line, or after a change of its frame or its cells. Kept apart from the
// questions that find the walks standing, which are the most.
[[gnu::noinline]] void walkAgain(const LineFrame& frame, int number, const Standing& standing) {
    static Room room;
    Walks& walks = theWalks;
    if (!room.fitsThePuzzle()) {
        room.makeForThePuzzle();
        walks = {};
        walks.placeIn(room);
    }
    const bool isSameFrame =
        walks.line == number && Standing::of(frame, walks.standing.version) == walks.standing;
    walks.line = number;
    walks.standing = standing;
    if (!isSameFrame || !walks.catchUp(frame)) walks.start(frame);
}

// `number` is the line's, `standing` that of the frame and the line's cells, and `given` the answers' number
// for that standing.
Walks& walksOf(const LineFrame& frame, int number, const Standing& standing, std::uint64_t given) {
    if (theWalks.given == given) return theWalks;
    // The same version of a line's cells is never seen in another puzzle, so the room still fits.
    if (theWalks.line != number || !(theWalks.standing == standing)) walkAgain(frame, number, standing);
    theWalks.given = given;
    return theWalks;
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

// The answers of each line, by its number, and the number last given to a standing.
std::vector<Answers> theAnswers;
std::uint64_t lastGiven = 0;

Answers& answersOf(const LineFrame& frame, int number, const Standing& standing) {
    if (std::ssize(theAnswers) <= number) theAnswers.resize(std::max(number + 1, lineMemory().lineCount()));
    Answers& answers = theAnswers[number];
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
Candidates candidatesOf(Walks& walks, const LineFrame& frame, int cell, int runLength) {
    const Line& line = frame.line;
    const int lastClue = line.lastClue();
    const Candidates anyClue{0, lastClue};
    const auto unreachable = [&](Candidates answer) {
        if (!contradicted()) line.put(cell, Cell::White);
        return answer;
    };
    const LineFrame fromEnd = frame.mirrored();
    const int cellFromEnd = line.opposite(cell);

    const CellWords startCells(line, false);
    const CellWords endCells(line, true);

    Candidates range{lastClue - walks.fromEnd.packing.highestBy(fromEnd, cellFromEnd),
                     walks.fromStart.packing.highestBy(frame, cell)};
    if (contradicted()) return anyClue;
    const int reach = longestClue(line, range);
    if (reach == 0) return unreachable(anyClue);

    range.first =
        std::max(range.first, walks.fromStart.earlierRuns.lowestAfter(frame, startCells, cell, reach));
    range.last = std::min(
        range.last, lastClue - walks.fromEnd.earlierRuns.lowestAfter(fromEnd, endCells, cellFromEnd, reach));
    if (contradicted()) return anyClue;

    const Candidates reaching{
        walks.fromStart.laidClues.lowestReaching(frame, startCells, cell),
        lastClue - walks.fromEnd.laidClues.lowestReaching(fromEnd, endCells, cellFromEnd)};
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
    const auto [number, version] = lineMemory().versionOf(line);
    const Standing standing = Standing::of(frame, version);
    Answers& answers = answersOf(frame, number, standing);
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

    const Candidates candidates =
        candidatesOf(walksOf(frame, number, standing, answers.given), frame, cell, runLength);
    // An answer that has decided a cell or found a contradiction would not be given again.
    if (!contradicted() && lineMemory().versionOf(line).stamp == version) {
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

namespace {

// As runRange for the first and then the last cell of the run, where `ask` narrows a cell down.
template <typename Ask>
std::optional<RunOwners> askAboutBothEnds(Run run, Ask ask) {
    const Candidates first = ask(run.first);
    if (contradicted()) return std::nullopt;
    if (run.length() == 1) return RunOwners{first, first};
    const Candidates last = ask(run.last);
    if (contradicted()) return std::nullopt;
    return RunOwners{first, last};
}

}  // namespace

std::optional<RunOwners> ownersOf(const LineFrame& frame, Run run) {
    if (contradicted()) return std::nullopt;
    const Line& line = frame.line;
    if (!line.isMirrored()) return askAboutBothEnds(run, [&](int cell) { return narrowDown(frame, cell); });
    // The line is seen from its near end once for both cells.
    const LineFrame fromNearEnd = frame.mirrored();
    return askAboutBothEnds(
        run, [&](int cell) { return mirrored(line, narrowDown(fromNearEnd, line.opposite(cell))); });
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
