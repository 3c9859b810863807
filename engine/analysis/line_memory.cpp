#include "engine/analysis/line_memory.h"

#include <algorithm>
#include <cstring>
#include <span>

namespace engine {
namespace {

// A line that has been seen in more contents than this starts again, which bounds the memory.
constexpr std::size_t kMostContents = 1024;

// The entries that a line's table makes room for at first.
constexpr std::size_t kFirstRoom = 8;

constexpr int kBitsPerCell = 2;
constexpr int kCellsPerWord = 64 / kBitsPerCell;

// The analysis treats all values alike that are none of the three.
int bitsOf(Cell cell) {
    switch (cell) {
        case Cell::Blank: return 0;
        case Cell::Black: return 1;
        case Cell::White: return 2;
    }
    return 3;
}

// std::equal compares the elements of an enumeration one at a time.
template <typename T>
bool sameBytes(const T* first, const T* second, std::size_t count) {
    return count == 0 || std::memcmp(first, second, count * sizeof(T)) == 0;
}

std::span<const Clue> lentRowClues() {
    return {puzzle.rowClues, static_cast<std::size_t>(puzzle.height * puzzle.rowSlots)};
}

std::span<const Clue> lentColumnClues() {
    return {puzzle.columnClues, static_cast<std::size_t>(puzzle.width * puzzle.columnSlots)};
}

bool sameClues(std::span<const Clue> first, std::span<const Clue> second) {
    return first.size() == second.size() && sameBytes(first.data(), second.data(), first.size());
}

// The contents of a line are a few words, which a call of memcmp would cost more than.
bool sameWords(const std::uint64_t* first, const std::uint64_t* second, int count) {
    for (int i = 0; i < count; ++i) {
        if (first[i] != second[i]) return false;
    }
    return true;
}

std::uint64_t hashOf(const std::uint64_t* words, int count) {
    std::uint64_t hash = 0;
    for (int i = 0; i < count; ++i) {
        hash = (hash ^ words[i]) * 0x9E3779B97F4A7C15U;
        hash ^= hash >> 29;
    }
    return hash;
}

}  // namespace

void LineMemory::catchUp() {
    if (!isSamePuzzle()) startAfresh();
    catchUpWithDoneFlags();
    if (sameBytes(board_.data(), puzzle.board, board_.size())) return;

    for (int row = 0; row < height_; ++row) {
        const int first = row * width_;
        if (sameBytes(&board_[first], puzzle.board + first, width_)) continue;
        for (int col = 0; col < width_; ++col) follow(col, row);
    }
}

void LineMemory::catchUpWithDoneFlags() {
    DoneFlag* const rows = done_.data();
    DoneFlag* const columns = rows + height_;
    if (sameBytes(rows, puzzle.rowDone, height_) && sameBytes(columns, puzzle.columnDone, width_)) return;
    std::copy_n(puzzle.rowDone, height_, rows);
    std::copy_n(puzzle.columnDone, width_, columns);
    for (int word = 0; word < wordsOfLines_; ++word) doneBits(word) = 0;
    doneBits(wordsOfLines_ - 1) = ~std::uint64_t{0} << (lineCount_ % 64);
    for (int line = 0; line < lineCount_; ++line) {
        if (done_[line] != 0) doneBits(wordOf(line)) |= bitOf(line);
    }
}

void LineMemory::follow(int col, int row) {
    const int at = row * width_ + col;
    const Cell now = puzzle.board[at];
    if (board_[at] == now) return;
    const int difference = bitsOf(board_[at]) ^ bitsOf(now);
    board_[at] = now;
    flip(lineOfRow(row), col, difference);
    flip(lineOfColumn(col), row, difference);
}

void LineMemory::flip(int line, int p, int bits) {
    // Positions and line numbers are never negative, which spares the divisions their signs.
    const auto cell = static_cast<unsigned>(p);
    contentsOf(line)[cell / kCellsPerWord] ^= static_cast<std::uint64_t>(bits)
                                              << (cell % kCellsPerWord * kBitsPerCell);
    Record& record = records_[line];
    record.version = ++lastVersion_;
    if (record.isLookedUp) forgetLookUp(line);
}

void LineMemory::forgetLookUp(int line) {
    records_[line].isLookedUp = false;
    std::uint64_t* const idle = &idleBits(0, wordOf(line));
    for (std::size_t technique = 0; technique < kTechniqueCount; ++technique) idle[technique] &= ~bitOf(line);
}

void LineMemory::keepBeforeProbes() {
    if (width_ != puzzle.width || height_ != puzzle.height) return;
    lastRestored_ = lastVersion_;
    keptContents_ = contents_;
    for (int line = 0; line < lineCount_; ++line) {
        Record& record = records_[line];
        record.isKept = record.isLookedUp;
        if (!record.isKept) continue;
        record.kept = *record.fruitless;
        record.fruitless = &record.kept;
    }
}

void LineMemory::followRestoredRows() {
    if (width_ != puzzle.width || height_ != puzzle.height) return;
    // Four cells are compared at once, and only those that differ are followed.
    constexpr int kCellsPerGroup = sizeof(std::uint64_t) / sizeof(Cell);
    const int wholeGroups = width_ / kCellsPerGroup * kCellsPerGroup;
    const auto groupAt = [](const Cell* cells) {
        std::uint64_t group = 0;
        std::memcpy(&group, cells, sizeof(group));
        return group;
    };
    const auto followCells = [&](int row, int from, int to) {
        for (int col = from; col <= to; ++col) follow(col, row);
    };
    for (int row = 0; row < height_; ++row) {
        if (records_[lineOfRow(row)].version <= lastRestored_) continue;
        const Cell* const held = &board_[row * width_];
        const Cell* const cells = puzzle.board + row * width_;
        for (int col = 0; col < wholeGroups; col += kCellsPerGroup) {
            if (groupAt(held + col) != groupAt(cells + col)) followCells(row, col, col + kCellsPerGroup - 1);
        }
        followCells(row, wholeGroups, width_ - 1);
    }
    lastRestored_ = lastVersion_;
}

bool LineMemory::hasKeptContents(int line) const {
    return records_[line].isKept &&
           sameWords(&contents_[line * words_], &keptContents_[line * words_], words_);
}

void LineMemory::lookUp(int line) {
    Record& record = records_[line];
    // Only a silent run is ever undone. Any other leaves new contents for good, unless probes follow that
    // come back to them, so they are entered only then; but what is known of contents entered before holds in
    // any run.
    if (hasKeptContents(line)) {
        record.fruitless = &record.kept;
    } else if (*puzzle.silent != 0) {
        record.fruitless = &record.seen.find(contentsOf(line), words_);
    } else {
        record.fruitless = record.seen.known(contentsOf(line), words_);
        if (record.fruitless == nullptr) {
            record.passing = 0;
            record.fruitless = &record.passing;
        }
    }
    record.isLookedUp = true;
    const TechniqueSet fruitless = *record.fruitless;
    std::uint64_t* const idle = &idleBits(0, wordOf(line));
    for (std::size_t technique = 0; technique < kTechniqueCount; ++technique) {
        if (includes(fruitless, technique)) idle[technique] |= bitOf(line);
    }
}

bool LineMemory::noteFruitless(int line, std::size_t technique) {
    TechniqueSet& fruitless = *records_[line].fruitless;
    const bool isFirst = fruitless == 0;
    fruitless |= TechniqueSet{1} << technique;
    idleBits(technique, wordOf(line)) |= bitOf(line);
    return isFirst;
}

void LineMemory::noteNothingToDecide(int line) {
    *records_[line].fruitless = (TechniqueSet{1} << kTechniqueCount) - 1;
    std::uint64_t* const idle = &idleBits(0, wordOf(line));
    for (std::size_t technique = 0; technique < kTechniqueCount; ++technique) idle[technique] |= bitOf(line);
}

TechniqueSet& LineMemory::Seen::find(const std::uint64_t* contents, int words) {
    if (count_ >= kMostContents) clear();
    if (entries_.capacity() == 0) {
        // Most lines are seen in a handful of contents, which this spares the steps of growing to.
        entries_.reserve(kFirstRoom * (words + 1));
    }
    if (slots_.size() < 2 * (count_ + 1)) {
        // Grown, the table is filled again from the entries.
        slots_.assign(std::bit_ceil(std::max<std::size_t>(16, 4 * (count_ + 1))), 0);
        for (std::uint32_t entry = 0; entry < count_; ++entry) {
            std::size_t slot = firstSlotOf(contentsOf(entry, words), words);
            while (slots_[slot] != 0) slot = (slot + 1) & (slots_.size() - 1);
            slots_[slot] = entry + 1;
        }
    }

    const std::size_t slot = slotOf(contents, words);
    if (slots_[slot] != 0) return fruitlessOf(slots_[slot] - 1, words);
    slots_[slot] = ++count_;
    entries_.insert(entries_.end(), contents, contents + words);
    return entries_.emplace_back(0);
}

std::size_t LineMemory::Seen::firstSlotOf(const std::uint64_t* contents, int words) const {
    // The high bits of a product depend on every bit of what was multiplied, its low bits only on the low
    // ones: in those the last cells of each word would have no say.
    return hashOf(contents, words) >> (64 - std::countr_zero(slots_.size()));
}

std::size_t LineMemory::Seen::slotOf(const std::uint64_t* contents, int words) const {
    std::size_t slot = firstSlotOf(contents, words);
    for (; slots_[slot] != 0; slot = (slot + 1) & (slots_.size() - 1)) {
        if (sameWords(contentsOf(slots_[slot] - 1, words), contents, words)) break;
    }
    return slot;
}

void LineMemory::Record::startAfresh(std::uint64_t firstVersion) {
    version = firstVersion;
    isLookedUp = false;
    isKept = false;
    fruitless = nullptr;
    passing = 0;
    seen.clear();
}

void LineMemory::Seen::clear() {
    slots_.clear();
    entries_.clear();
    count_ = 0;
}

bool LineMemory::isSamePuzzle() const {
    return height_ == puzzle.height && width_ == puzzle.width && sameClues(rowClues_, lentRowClues()) &&
           sameClues(columnClues_, lentColumnClues());
}

void LineMemory::startAfresh() {
    ++puzzleNumber_;
    width_ = puzzle.width;
    height_ = puzzle.height;
    lineCount_ = width_ + height_;
    words_ = std::max(width_, height_) / kCellsPerWord + 1;
    rowClues_.assign(lentRowClues().begin(), lentRowClues().end());
    columnClues_.assign(lentColumnClues().begin(), lentColumnClues().end());
    board_.assign(width_ * height_, Cell::Blank);
    contents_.assign(lineCount_ * words_, 0);
    // The records of the lines are kept with the room their tables have grown to, since the next puzzle is
    // often the same size or the one before it again.
    if (std::ssize(records_) < lineCount_) records_.resize(lineCount_);
    for (int line = 0; line < lineCount_; ++line) records_[line].startAfresh(++lastVersion_);

    done_.assign(lineCount_, 0);
    wordsOfLines_ = lineCount_ / kLinesPerWord + 1;
    lineBits_.assign(wordsOfLines_ * kBitsOfLines, 0);
    const std::uint64_t pastTheLast = ~std::uint64_t{0} << (lineCount_ % kLinesPerWord);
    std::fill_n(&doneBits(wordsOfLines_ - 1), kBitsOfLines, pastTheLast);
}

}  // namespace engine
