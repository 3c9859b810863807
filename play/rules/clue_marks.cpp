/*
 * Compares the runs of black cells on the board with the clues and keeps the marks on the clue
 * numbers in step with the result. The check of single lines and the test of the whole board share
 * lineAgrees, but the whole-board test leaves the marks alone. CheckClueMarks takes a grid cell,
 * ClueMarkAt a display cell.
 */
#include "play/rules/clue_marks.h"

#include <utility>

#include "core/settings.h"
#include "play/rules/display_cells.h"

namespace tessa {
namespace {

constexpr LineKind kLineKinds[] = {LineKind::Row, LineKind::Column};

bool lineAgrees(const PuzzleArrays& puzzle, LineKind kind, int line) {
    return runsOf(puzzle.BoardGrid, kind, line) == puzzle.clues.of(kind).cluesOf(line);
}

// Marks are stored by display position, x first: a row's slots run along x, a column's along y.
Mark& markOf(PuzzleArrays& puzzle, LineKind kind, int line, int displaySlot) {
    return kind == LineKind::Row ? puzzle.RowClueMarks.at(displaySlot, line)
                                 : puzzle.ColClueMarks.at(line, displaySlot);
}

bool checkLine(PuzzleArrays& puzzle, LineKind kind, int line) {
    if (!gblnAutoCheck) return false;

    const ClueTable& table = puzzle.clues.of(kind);
    const int clueCount = static_cast<int>(table.cluesOf(line).size());
    // A line without clues never counts as matched, so the 0 it shows gets no mark here.
    const bool matches = clueCount > 0 && lineAgrees(puzzle, kind, line);

    bool changed = false;
    // Clues stand at the end of their slots: with 5 slots and 3 clues, a match marks slots 2 to 4.
    // Without a match the loop starts at 0 and wipes the whole line.
    for (int slot = matches ? table.slotCount() - clueCount : 0; slot < table.slotCount(); ++slot) {
        const Mark mark = matches ? Mark::Matched : Mark::None;
        changed |= std::exchange(markOf(puzzle, kind, line, slot), mark) != mark;
    }
    return changed;
}

}  // namespace

bool boardAgreesWithClues(const PuzzleArrays& puzzle) {
    for (const LineKind kind : kLineKinds) {
        for (int line = 0; line < puzzle.clues.of(kind).lineCount(); ++line) {
            if (!lineAgrees(puzzle, kind, line)) return false;
        }
    }
    return true;
}

Mark& ClueMarkAt(PuzzleArrays& puzzle, platform::Point cell) {
    // The cell must lie in a clue area. With 3 row slots and 2 column slots, display cell (1, 4)
    // becomes (-2, 2), which is slot 1 of row 2.
    const platform::Point inGrid = cell - gridOrigin(puzzle.clues);
    return inGrid.x < 0 ? markOf(puzzle, LineKind::Row, inGrid.y, cell.x)
                        : markOf(puzzle, LineKind::Column, inGrid.x, cell.y);
}

bool CheckClueMarks(PuzzleArrays& puzzle, int col, int row) {
    // Both checks have to run. Joining the calls themselves with || would skip the column whenever
    // the row had changed.
    const bool rowChanged = checkLine(puzzle, LineKind::Row, row);
    const bool columnChanged = checkLine(puzzle, LineKind::Column, col);
    return rowChanged || columnChanged;
}

void checkAllClueMarks(PuzzleArrays& puzzle) {
    for (const LineKind kind : kLineKinds) {
        for (int line = 0; line < puzzle.clues.of(kind).lineCount(); ++line) checkLine(puzzle, kind, line);
    }
}

void clearClueMarks(PuzzleArrays& puzzle) {
    puzzle.RowClueMarks.fill(Mark::None);
    puzzle.ColClueMarks.fill(Mark::None);
}

}  // namespace tessa
