// What the program's search by contradiction needs around each probe.
#include <algorithm>
#include <cstdint>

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

// The board is put back whole. The line memory then follows only the rows in which it has seen a cell change
// since it last did so, which spares comparing every row with the snapshot.
void restoreBoard() {
    copyCells(puzzle.snapshot, puzzle.board);
    lineMemory().followRestoredRows();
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
            // Or-ed with all ones where the cell is black, the mask is not 0 where it is to be 1.
            const auto black = static_cast<std::int16_t>(-(board[at] == Cell::Black));
            probeBlackMask[at] = static_cast<std::int16_t>((probeBlackMask[at] | black) != 0);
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
