// What the program's search by contradiction needs around each probe.
#include <algorithm>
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

// Only the rows that a probe has changed are gone through cell by cell, so that the line memory learns of
// each cell put back.
void restoreBoard() {
    if (puzzle.snapshot == puzzle.board) return;
    for (int first = 0; first < cellCount(); first += puzzle.width) {
        const Cell* const saved = puzzle.snapshot + first;
        Cell* const cells = puzzle.board + first;
        if (std::memcmp(saved, cells, puzzle.width * sizeof(Cell)) == 0) continue;
        for (int col = 0; col < puzzle.width; ++col) {
            if (cells[col] == saved[col]) continue;
            cells[col] = saved[col];
            lineMemory().noteWrite(col, first / puzzle.width);
        }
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
