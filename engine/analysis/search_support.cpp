// What the program's search by contradiction needs around each probe.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "engine/analysis/line_memory.h"
#include "engine/tessa32.h"
#include "engine/tiles.h"

using namespace engine;

namespace {

int cellCount() {
    return puzzle.width * puzzle.height;
}

// The board may be lent as its own snapshot.
void copyCells(const Cell* from, Cell* to) {
    if (from != to) std::copy_n(from, cellCount(), to);
}

// Four cells are compared at once.
using CellGroup = std::uint64_t;
constexpr int kCellsPerGroup = sizeof(CellGroup) / sizeof(Cell);

CellGroup groupAt(const Cell* cells) {
    CellGroup group = 0;
    std::memcpy(&group, cells, sizeof(group));
    return group;
}

// Puts back the cells from..to of one row that differ, so that the line memory learns of each.
void restoreCells(int row, int from, int to) {
    const Cell* const saved = puzzle.snapshot + row * puzzle.width;
    Cell* const cells = puzzle.board + row * puzzle.width;
    for (int col = from; col <= to; ++col) {
        if (cells[col] == saved[col]) continue;
        cells[col] = saved[col];
        lineMemory().noteWrite(col, row);
    }
}

// Only the rows that a probe has changed are gone through, and in them only the groups of cells that differ.
void restoreBoard() {
    if (puzzle.snapshot == puzzle.board) return;
    const int width = puzzle.width;
    const int wholeGroups = width / kCellsPerGroup * kCellsPerGroup;
    for (int row = 0; row < puzzle.height; ++row) {
        const Cell* const saved = puzzle.snapshot + row * width;
        const Cell* const cells = puzzle.board + row * width;
        if (std::memcmp(saved, cells, width * sizeof(Cell)) == 0) continue;
        for (int col = 0; col < wholeGroups; col += kCellsPerGroup) {
            if (groupAt(cells + col) != groupAt(saved + col))
                restoreCells(row, col, col + kCellsPerGroup - 1);
        }
        restoreCells(row, wholeGroups, width - 1);
    }
}

bool isDecided(const Line& line, int from, int to) {
    return line.find(Cell::Blank, from, to) > to;
}

// Lays the block that the probed cell opens next to the line's decided beginning, and returns the position
// after it. Where no clue is left for it, the techniques will find the contradiction.
int layProbedBlock(const Line& line, int probed) {
    int closedBlocks = 0;
    int start = probed;
    for (int p = 0; p < probed; ++p) {
        if (line.isBlack(p) && line.isWhite(p + 1)) ++closedBlocks;
        if (line.isWhite(p) && line.isBlack(p + 1)) start = p + 1;
    }
    const int end = start + line.clue(closedBlocks);
    if (end <= start) return probed;

    for (int p = start; p < end; ++p) line.overwrite(p, Cell::Black);
    line.overwrite(end, Cell::White);
    return end;
}

void layBlockAtEdge(const Line& line, int probed) {
    const int last = line.length() - 1;
    if (isDecided(line, 0, probed)) {
        const int end = layProbedBlock(line, probed);
        if (end > probed && isDecided(line, end, last)) line.markDone();
    } else if (isDecided(line, probed, last)) {
        layProbedBlock(line.mirrored(), line.opposite(probed));
    }
}

}  // namespace

void StokStok(const DoneFlag* rowDone, DoneFlag* rowDoneSaved, const DoneFlag* columnDone,
              DoneFlag* columnDoneSaved) {
    copyCells(puzzle.board, puzzle.snapshot);
    lineMemory().keepBeforeProbes();
    std::copy_n(rowDone, puzzle.height, rowDoneSaved);
    std::copy_n(columnDone, puzzle.width, columnDoneSaved);
}

void MotoMoto(std::int16_t* probeBlackMask, DoneFlag* rowDone, const DoneFlag* rowDoneSaved,
              DoneFlag* columnDone, const DoneFlag* columnDoneSaved) {
    if (!contradicted()) {
        const Cell* const board = puzzle.board;
        for (int at = 0, count = cellCount(); at < count; ++at) {
            probeBlackMask[at] =
                static_cast<std::int16_t>((probeBlackMask[at] != 0) | (board[at] == Cell::Black));
        }
    }
    restoreBoard();
    std::copy_n(rowDoneSaved, puzzle.height, rowDone);
    std::copy_n(columnDoneSaved, puzzle.width, columnDone);
}

void cHairi(int32_t col, int32_t row, int32_t clueAreaFactor, Flag invert) {
    const DisplayCell at{puzzle.rowSlots * clueAreaFactor + col, puzzle.columnSlots * clueAreaFactor + row};
    if (invert != 0) {
        drawGreenTile(at, platform::RasterOp::Xor);
    } else {
        drawWhiteTile(at);
    }
}

void S_Hashi(int32_t col, int32_t row) {
    if (!isInGrid(col, row)) return;
    layBlockAtEdge(Line(Axis::Rows, row), col);
    layBlockAtEdge(Line(Axis::Columns, col), row);
}
