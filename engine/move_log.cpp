// The player's moves with their undo and redo, and the copies of the whole board that a hint takes.

#include <algorithm>
#include <array>
#include <optional>

#include "engine/tessa32.h"
#include "engine/tiles.h"

using namespace engine;

namespace {

struct UndoEntry {
    int col = 0;
    int row = 0;
    Cell before = Cell::Blank;
    Cell after = Cell::Blank;
};

// The moves that are done, followed by those that were undone and can be redone.
class MoveLog {
public:
    void clear() { done_ = redoLimit_ = 0; }

    // Many moves go at once, so that it is seldom needed.
    void forgetOldestIfFull() {
        if (done_ < kCapacity) return;
        std::shift_left(entries_.begin(), entries_.end(), kForgottenAtOnce);
        // A full log has nothing to redo, so both counts drop together: of 80000 moves the newest
        // 50000 remain, now from index 0.
        done_ = redoLimit_ = kCapacity - kForgottenAtOnce;
    }

    // Needs forgetOldestIfFull first, as the index is not tested here. Cutting redoLimit_ back
    // drops what was undone: after five moves and two undos, a new move makes both counts 4.
    void add(UndoEntry move) {
        entries_[done_++] = move;
        redoLimit_ = done_;
    }

    bool canUndo() const { return done_ > 0; }
    bool canRedo() const { return done_ < redoLimit_; }
    // The caller must ask canUndo first. The entry stays in place, which is what lets redo return
    // it.
    UndoEntry undo() { return entries_[--done_]; }
    UndoEntry redo() { return entries_[done_++]; }

private:
    static constexpr int kCapacity = 80000;
    static constexpr int kForgottenAtOnce = 30000;

    std::array<UndoEntry, kCapacity> entries_;
    // Between calls, 0 <= done_ <= redoLimit_ <= kCapacity.
    int done_ = 0;
    int redoLimit_ = 0;
};

MoveLog moves;

std::optional<Cell> paintOf(int button) {
    switch (button) {
        case kPaintBlack: return Cell::Black;
        case kPaintWhite: return Cell::White;
        case kPaintBlank: return Cell::Blank;
        default: return std::nullopt;
    }
}

bool isPaintable(Cell value) {
    return value == Cell::Black || value == Cell::White || value == Cell::Blank;
}

// The cursor comes in as the cell under the cross beam and goes out as the cell of the move.
void replay(UndoEntry move, Cell value, Context thumbnail, int squareSize, int32_t& cursorCol,
            int32_t& cursorRow) {
    // A move outside the present grid changes nothing, though the log has already stepped over it.
    if (!isInGrid(move.col, move.row)) return;
    boardCell(move.col, move.row) = value;
    // With the cursor at (3, 5), a move at (3, 9) lies under the beam and is drawn highlighted,
    // while one at (4, 6) is plain. The test needs the old cursor, so the cursor is updated last.
    if (move.col == cursorCol || move.row == cursorRow) {
        PutBlock3(move.col, move.row, kSet);
    } else {
        drawPlainTile(displayCellOf(move.col, move.row), value);
    }
    if (thumbnail) drawThumbnailSquare(*thumbnail, squareSize, move.col, move.row, value);
    cursorCol = move.col;
    cursorRow = move.row;
}

}  // namespace

void HandInit() {
    moves.clear();
}

int32_t HandMouseMove(int32_t button, int32_t x, int32_t y) {
    const int col = x - puzzle.rowSlots;
    const int row = y - puzzle.columnSlots;
    if (!puzzle.board || !isInGrid(col, row)) return 0;
    moves.forgetOldestIfFull();

    Cell& cell = boardCell(col, row);
    const std::optional<Cell> paint = paintOf(button);
    // Painting a cell with the value that it has is not logged, so it costs the player no undo
    // step.
    if (!paint || *paint == cell || !isPaintable(cell)) return 0;

    // Logged before the write, because `cell` is a reference and must still hold the old value.
    moves.add({col, row, cell, *paint});
    cell = *paint;
    drawPlainTile({x, y}, cell);
    PutBlock3(col, row, kSet);
    return 1;
}

int32_t HandUnDo(Context thumbnail, int32_t squareSize, int32_t* col, int32_t* row) {
    if (!puzzle.board || !moves.canUndo()) return kNoStep;
    const UndoEntry move = moves.undo();
    replay(move, move.before, thumbnail, squareSize, *col, *row);
    return moves.canUndo() ? kMoreSteps : kLastStep;
}

int32_t HandToTo(Context thumbnail, int32_t squareSize, int32_t* col, int32_t* row) {
    if (!puzzle.board || !moves.canRedo()) return kNoStep;
    const UndoEntry move = moves.redo();
    replay(move, move.after, thumbnail, squareSize, *col, *row);
    return moves.canRedo() ? kMoreSteps : kLastStep;
}

void StokChe(Cell* buffer) {
    if (puzzle.board) std::copy_n(puzzle.board, puzzle.width * puzzle.height, buffer);
}

// Reads by the present width and height, so the puzzle must have the shape it had when StokChe
// filled the buffer. The move log is left alone.
void CheMoto(const Cell* buffer) {
    if (puzzle.board) std::copy_n(buffer, puzzle.width * puzzle.height, puzzle.board);
}
