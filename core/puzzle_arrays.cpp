/*
 * Gives the engine the addresses of one puzzle's grids, clues and flags, and clears them at the
 * end. `lent` names the object whose addresses the engine holds, so the newest object made is the
 * one that counts.
 */
#include "core/puzzle_arrays.h"

#include <utility>

#include "engine/tessa32.h"

namespace tessa {
namespace {

// A successor may be made before its predecessor is destroyed, which then has nothing to take back.
const PuzzleArrays* lent = nullptr;

}  // namespace

// `clues` is initialised first because width(), height() and the slot counts are read from it to
// shape the other arrays; `puzzleClues` has been moved from by then.
PuzzleArrays::PuzzleArrays(Clues puzzleClues, ClueAreas areas, int cellSize)
    : clues(std::move(puzzleClues)),
      clueAreas(areas),
      BoardGrid(width(), height()),
      SnapshotGrid(width(), height()),
      RowClueMarks(clues.rows.slotCount(), height()),
      ColClueMarks(width(), clues.columns.slotCount()),
      RowDone(height(), 1),
      ColDone(width(), 1) {
    InitTable(width(), height(), clues.rows.slotCount(), clues.columns.slotCount(), cellSize,
              BoardGrid.data(), flag(clueAreas == ClueAreas::Shown), SnapshotGrid.data());
    SetCHECHE(RowClueMarks.data(), ColClueMarks.data());
    Set_YT_Pointer(clues.rows.data(), clues.columns.data(), RowDone.data(), ColDone.data());
    lendFlags();
    lent = this;
}

PuzzleArrays::~PuzzleArrays() {
    // When a successor has already lent its arrays, clearing the pointers here would take away the
    // successor's.
    if (lent != this) return;
    lent = nullptr;
    InitTable(0, 0, 0, 0, 0, nullptr, 0, nullptr);
    SetCHECHE(nullptr, nullptr);
    Set_YT_Pointer(nullptr, nullptr, nullptr, nullptr);
    SetPointer(nullptr, nullptr, nullptr);
}

void PuzzleArrays::lendFlags() {
    SetPointer(&SilentFlag, &ChangedFlag, &ContradictionFlag);
}

}  // namespace tessa
