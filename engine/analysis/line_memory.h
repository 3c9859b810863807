// Remembers in which contents of a line a technique has found nothing. A probe of the search changes a few
// lines and is then undone, so nearly every line that a technique meets is one it has met before.
#pragma once

#include <bit>
#include <cstdint>
#include <vector>

#include "engine/analysis/line.h"
#include "engine/analysis/technique.h"

namespace engine {

inline constexpr std::size_t kTechniqueCount = static_cast<std::size_t>(Technique::ClosedBlocks) + 1;
// A bit for each technique. It is kept in a word beside the contents it belongs to, so it is a word itself.
using TechniqueSet = std::uint64_t;
inline bool includes(TechniqueSet set, std::size_t technique) {
    return (set >> technique & 1) != 0;
}

// A line is known by its number among all lines: the rows from 0, then the columns.
class LineMemory {
public:
    // The program writes the board and the clues unannounced, so both are compared with copies. The engine's
    // own writes are followed as they happen, so that this finds the board as it was left, at the cost of
    // one comparison.
    void catchUp();
    // Follows one cell that the engine has just written.
    void noteWrite(int col, int row) {
        if (width_ == puzzle.width && height_ == puzzle.height) follow(col, row);
    }
    // Before a series of probes, each of which is undone: the lines come back to their contents as they are
    // now, often many times over, so what is known of those is kept beside each line, where a look-up finds
    // it without its table.
    void keepBeforeProbes();
    // After the board has been put back whole from the snapshot: follows the rows whose cells it has seen
    // change since it last did so, or since keepBeforeProbes. The engine's own writes can have left no other
    // row different from what it holds; a write of the program's own is found by the next catchUp, as ever.
    void followRestoredRows();

    struct Version {
        int line = 0;
        std::uint64_t stamp = 0;  // never the same for other cells, and never 0
    };
    int lineCount() const { return lineCount_; }
    // Changes whenever the memory starts afresh on other clues or another size, and is never 0: facts of the
    // clues may be kept until it changes.
    std::uint64_t puzzleNumber() const { return puzzleNumber_; }
    // The line's number and the version of its cells. Up to date while a technique runs, from its catchUp on.
    Version versionOf(const Line& line) const {
        const int number = line.isColumn() ? lineOfColumn(line.index()) : lineOfRow(line.index());
        return {number, records_[number].version};
    }

    // The line's cells, two bits each (none for a blank cell, 1 for black, 2 for white, 3 for any other
    // value), in `contentWords` words. Up to date as versionOf is.
    const std::uint64_t* contentsOf(const Line& line) const {
        return &contents_[(line.isColumn() ? lineOfColumn(line.index()) : lineOfRow(line.index())) * words_];
    }
    int contentWords() const { return words_; }

    // Follows a line that the engine has just marked done. The done flags are compared as the board is.
    void noteDone(const Line& line) {
        if (width_ != puzzle.width || height_ != puzzle.height) return;
        const int number = line.isColumn() ? lineOfColumn(line.index()) : lineOfRow(line.index());
        done_[number] = kSet;
        doneBits(wordOf(number)) |= bitOf(number);
    }

    // Calls visit(axis, index) for each unfinished line in which the technique is not known to find nothing,
    // in their order, until it answers false. Once a contradiction is flagged every unfinished line is
    // visited, since a technique may then change cells where it would otherwise find nothing.
    //
    // In a probe, the first time that a technique finds nothing in a line's contents, the contents are also
    // judged whole: leavesNothing(axis, index, contents) answers whether every blank cell is black in some
    // filling of the line and white in another. A technique decides only what all fillings agree on, and the
    // check after a probe finds a contradiction only where there is no filling, so then none of them has
    // anything to do in those contents. Outside the probes contents seldom come back, and most of those in
    // which one technique finds nothing leave another something, so there the judging costs more than it
    // spares.
    template <typename Visit, typename Judge>
    void visitLinesWithWork(Technique technique, Visit visit, Judge leavesNothing);

private:
    // The contents of a line in which some technique has found nothing, and the techniques that have.
    class Seen {
    public:
        // The techniques known to find nothing in these contents; new contents are entered with none.
        TechniqueSet& find(const std::uint64_t* contents, int words);
        // Likewise, but nothing for contents that have not been entered.
        TechniqueSet* known(const std::uint64_t* contents, int words) {
            if (count_ == 0) return nullptr;
            const std::size_t slot = slotOf(contents, words);
            return slots_[slot] != 0 ? &fruitlessOf(slots_[slot] - 1, words) : nullptr;
        }
        void clear();

    private:
        // Where the search for the contents begins.
        std::size_t firstSlotOf(const std::uint64_t* contents, int words) const;
        // The slot that holds the contents, or else the free one where they would go.
        std::size_t slotOf(const std::uint64_t* contents, int words) const;
        const std::uint64_t* contentsOf(std::uint32_t entry, int words) const {
            return &entries_[entry * (words + 1)];
        }
        TechniqueSet& fruitlessOf(std::uint32_t entry, int words) {
            return entries_[entry * (words + 1) + words];
        }

        std::vector<std::uint32_t> slots_;  // 1 + the entry, or 0 for none; a power of two long
        // The contents of each entry and then its techniques, one entry after the other, so that a look-up
        // finds both in one place.
        std::vector<std::uint64_t> entries_;
        std::uint32_t count_ = 0;
    };

    struct Record {
        std::uint64_t version = 0;  // changes with every cell of the line
        bool isLookedUp = false;    // whether `fruitless` belongs to the contents as they are
        bool isKept = false;        // whether `kept` belongs to the line's kept contents
        TechniqueSet* fruitless = nullptr;
        TechniqueSet passing = 0;  // stands in for an entry of `seen` that is not worth keeping
        // Stands in for the entry of the contents before the probes, which every probe that changes the line
        // comes back to. In the search those contents never come back once a decision has changed them, so
        // they need no entry of their own.
        TechniqueSet kept = 0;
        Seen seen;

        void startAfresh(std::uint64_t firstVersion);
    };

    int lineOfRow(int row) const { return row; }
    int lineOfColumn(int col) const { return height_ + col; }
    // A line's bit and the word of 64 lines that holds it. Its number is never negative, which spares the
    // division its sign.
    static constexpr int kLinesPerWord = 64;
    static unsigned wordOf(int line) { return static_cast<unsigned>(line) / unsigned{kLinesPerWord}; }
    static std::uint64_t bitOf(int line) {
        return std::uint64_t{1} << (static_cast<unsigned>(line) % unsigned{kLinesPerWord});
    }
    // The bits of the word's 64 lines.
    std::uint64_t& doneBits(unsigned word) { return lineBits_[word * kBitsOfLines]; }
    std::uint64_t doneBits(unsigned word) const { return lineBits_[word * kBitsOfLines]; }
    std::uint64_t& idleBits(std::size_t technique, unsigned word) {
        return lineBits_[word * kBitsOfLines + 1 + technique];
    }
    std::uint64_t idleBits(std::size_t technique, unsigned word) const {
        return lineBits_[word * kBitsOfLines + 1 + technique];
    }
    bool isDone(int line) const { return (doneBits(wordOf(line)) & bitOf(line)) != 0; }
    std::uint64_t* contentsOf(int line) { return &contents_[line * words_]; }
    bool hasKeptContents(int line) const;

    // The first line from `from` on that a technique has to visit, or the number of lines.
    int nextWithWork(std::size_t technique, int from) const;
    void lookUp(int line);
    // Returns whether the technique is the first that is known to find nothing in the line's contents.
    bool noteFruitless(int line, std::size_t technique);
    void noteNothingToDecide(int line);
    template <typename Judge>
    [[gnu::noinline]] bool judge(int line, Judge leavesNothing) {
        const bool isRow = line < height_;
        return leavesNothing(isRow ? Axis::Rows : Axis::Columns, isRow ? line : line - height_,
                             contentsOf(line));
    }
    void flip(int line, int p, int bits);
    void forgetLookUp(int line);
    void follow(int col, int row);

    void catchUpWithDoneFlags();
    bool isSamePuzzle() const;
    void startAfresh();

    std::uint64_t lastVersion_ = 0;
    std::uint64_t lastRestored_ = 0;  // the last version at the end of followRestoredRows or keepBeforeProbes
    std::uint64_t puzzleNumber_ = 0;
    int width_ = 0;
    int height_ = 0;
    int lineCount_ = 0;
    int words_ = 0;  // of a line's contents, two bits for each cell
    std::vector<Clue> rowClues_;
    std::vector<Clue> columnClues_;
    std::vector<Cell> board_;
    std::vector<DoneFlag> done_;
    std::vector<std::uint64_t> contents_;
    std::vector<std::uint64_t> keptContents_;  // each line's contents before the probes
    std::vector<Record> records_;
    // For each 64 lines, a word with a bit for each that is done (from done_), then a word for each technique
    // with a bit for each line in which it is known to find nothing: what a line's change clears lies
    // together. The bits past the last line are set.
    static constexpr unsigned kBitsOfLines = 1 + kTechniqueCount;
    int wordsOfLines_ = 0;
    std::vector<std::uint64_t> lineBits_;
};

// The library's one memory, which the cell writer and the techniques share.
inline LineMemory theLineMemory;
inline LineMemory& lineMemory() {
    return theLineMemory;
}

template <typename Visit, typename Judge>
void LineMemory::visitLinesWithWork(Technique technique, Visit visit, Judge leavesNothing) {
    const auto bit = static_cast<std::size_t>(technique);
    // The flag weighs only what judging costs, never what a technique finds, so it is read once.
    const bool isProbe = *puzzle.silent != 0;
    for (int line = nextWithWork(bit, 0); line < lineCount_; line = nextWithWork(bit, line + 1)) {
        Record& record = records_[line];
        if (!record.isLookedUp) lookUp(line);
        if (includes(*record.fruitless, bit) && !contradicted()) continue;

        const std::uint64_t version = record.version;
        const bool isRow = line < height_;
        if (!visit(isRow ? Axis::Rows : Axis::Columns, isRow ? line : line - height_)) return;
        if (record.version != version || isDone(line) || contradicted()) continue;
        if (noteFruitless(line, bit) && isProbe && judge(line, leavesNothing)) noteNothingToDecide(line);
    }
}

inline int LineMemory::nextWithWork(std::size_t technique, int from) const {
    const bool visitsAll = contradicted();
    const auto unfinished = [&](unsigned word) {
        return ~doneBits(word) & (visitsAll ? ~std::uint64_t{0} : ~idleBits(technique, word));
    };
    const auto words = static_cast<unsigned>(wordsOfLines_);
    unsigned word = wordOf(from);
    if (word >= words) return lineCount_;
    std::uint64_t pending = unfinished(word) & ~(bitOf(from) - 1);
    while (pending == 0) {
        if (++word == words) return lineCount_;
        pending = unfinished(word);
    }
    return static_cast<int>(word) * kLinesPerWord + std::countr_zero(pending);
}

}  // namespace engine
