// The setters through which the program lends what the engine works on.

#include "engine/state.h"
#include "engine/tessa32.h"

using engine::puzzle;
using engine::screen;

void InitTable(int32_t width, int32_t height, int32_t rowSlots, int32_t columnSlots, int32_t cellSize,
               Cell* board, Flag clueAreas, Cell* snapshot) {
    puzzle.width = width;
    puzzle.height = height;
    puzzle.rowSlots = rowSlots;
    puzzle.columnSlots = columnSlots;
    puzzle.board = board;
    puzzle.clueAreas = clueAreas != 0;
    puzzle.snapshot = snapshot;
    screen.cellSize = cellSize;
}

void Set_YT_Pointer(const Clue* rowClues, const Clue* columnClues, DoneFlag* rowDone, DoneFlag* columnDone) {
    puzzle.rowClues = rowClues;
    puzzle.columnClues = columnClues;
    puzzle.rowDone = rowDone;
    puzzle.columnDone = columnDone;
}

void SetCHECHE(const Mark* rowMarks, const Mark* columnMarks) {
    puzzle.rowMarks = rowMarks;
    puzzle.columnMarks = columnMarks;
}

void SetPointer(Flag* silent, Flag* changed, Flag* contradiction) {
    puzzle.silent = silent;
    puzzle.changed = changed;
    puzzle.contradiction = contradiction;
}
