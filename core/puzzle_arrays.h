// The arrays and flags that the engine works on for one puzzle. They are lent when they are made and taken
// back when they are destroyed, so the engine never holds a stale address.
#pragma once

#include "core/clues.h"
#include "core/grid.h"
#include "engine/codes.h"

namespace tessa {

// Whether the grid is drawn with the clue areas in front of it, as on the play screen, or alone.
enum class ClueAreas { Shown, Hidden };

class PuzzleArrays {
public:
    // Every cell, mark and flag starts at zero.
    PuzzleArrays(Clues puzzleClues, ClueAreas areas, int cellSize);
    ~PuzzleArrays();
    PuzzleArrays(const PuzzleArrays&) = delete;
    PuzzleArrays& operator=(const PuzzleArrays&) = delete;

    int width() const { return clues.width(); }
    int height() const { return clues.height(); }

    // Lends the three flags again, after the engine has worked with others.
    void lendFlags();

    const Clues clues;
    const ClueAreas clueAreas;

    PinnedGrid<Cell> BoardGrid;
    PinnedGrid<Cell> SnapshotGrid;  // what a repaint shows while the silent flag is set
    PinnedGrid<Mark> RowClueMarks;  // at(display slot, row)
    PinnedGrid<Mark> ColClueMarks;  // at(column, display slot)
    PinnedGrid<DoneFlag> RowDone;   // at(row, 0)
    PinnedGrid<DoneFlag> ColDone;   // at(column, 0)

    Flag SilentFlag = 0;
    Flag ChangedFlag = 0;
    Flag ContradictionFlag = 0;
};

}  // namespace tessa
