#include "engine/analysis/line_memory.h"

#include <cstring>
#include <span>

namespace engine {
namespace {

// A line that has been seen in more contents than this starts again, which bounds the memory.
constexpr std::size_t kMostContents = 1024;

constexpr int kBitsPerCell = 2;
constexpr int kCellsPerByte = 4;

// The analysis treats all values alike that are none of the three.
int bitsOf(Cell cell) {
    switch (cell) {
        case Cell::Blank: return 0;
        case Cell::Black: return 1;
        case Cell::White: return 2;
    }
    return 3;
}

std::string blankContents(int length) {
    return std::string(length / kCellsPerByte + 1, '\0');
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

}  // namespace

void LineMemory::catchUp() {
    if (!isSamePuzzle()) startAfresh();
    if (sameBytes(board_.data(), puzzle.board, board_.size())) return;

    for (int row = 0; row < puzzle.height; ++row) {
        const int first = row * puzzle.width;
        if (!sameBytes(&board_[first], puzzle.board + first, puzzle.width)) catchUp(Axis::Rows, row);
    }
}

bool LineMemory::catchUp(Axis axis, int index) {
    const bool isRow = axis == Axis::Rows;
    const int length = isRow ? puzzle.width : puzzle.height;
    const int step = isRow ? 1 : puzzle.width;
    const Cell* const lent = puzzle.board;
    Cell* const copy = board_.data();
    Record& line = recordOf(axis, index);
    Record* const crossing = isRow ? columns_.data() : rows_.data();

    bool changed = false;
    for (int p = 0, at = isRow ? index * length : index; p < length; ++p, at += step) {
        if (copy[at] == lent[at]) continue;
        const int difference = bitsOf(copy[at]) ^ bitsOf(lent[at]);
        copy[at] = lent[at];
        line.flip(p, difference);
        crossing[p].flip(index, difference);
        changed = true;
    }
    return changed;
}

void LineMemory::Record::flip(unsigned p, int bits) {
    contents[p / kCellsPerByte] ^= static_cast<char>(bits << (p % kCellsPerByte * kBitsPerCell));
    fruitless = nullptr;
}

void LineMemory::lookUp(Record& line) {
    // Only a silent run is ever undone. Any other leaves these contents for good.
    if (*puzzle.silent == 0) {
        line.fruitless = &line.passing.reset();
        return;
    }
    if (line.seen.size() >= kMostContents) line.seen.clear();
    line.fruitless = &line.seen[line.contents];
}

bool LineMemory::isSamePuzzle() const {
    return std::ssize(rows_) == puzzle.height && std::ssize(columns_) == puzzle.width &&
           sameClues(rowClues_, lentRowClues()) && sameClues(columnClues_, lentColumnClues());
}

void LineMemory::startAfresh() {
    rowClues_.assign(lentRowClues().begin(), lentRowClues().end());
    columnClues_.assign(lentColumnClues().begin(), lentColumnClues().end());
    board_.assign(puzzle.width * puzzle.height, Cell::Blank);
    rows_.assign(puzzle.height, {blankContents(puzzle.width)});
    columns_.assign(puzzle.width, {blankContents(puzzle.height)});
}

}  // namespace engine
