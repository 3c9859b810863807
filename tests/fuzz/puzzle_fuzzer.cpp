// Feeds arbitrary bytes to the readers of single-puzzle files.

#include "core/puzzle_format.h"
#include "tests/fuzz/invariants.h"

namespace tessa::test {
namespace {

void checkPuzzle(const PuzzleFile& puzzle) {
    const int width = puzzle.width();
    const int height = puzzle.height();
    const int rowSlots = puzzle.clues.rows.slotCount();
    const int colSlots = puzzle.clues.columns.slotCount();
    assert(width >= 1 && height >= 1 && rowSlots >= 1 && colSlots >= 1);
    // A clue table has one column for each line and one row for each slot, so the table for rows
    // is height by rowSlots. The marks for rows are turned the other way, rowSlots across and
    // height down.
    checkGrid(puzzle.clues.rows, height, rowSlots, 0, 255);
    checkGrid(puzzle.clues.columns, width, colSlots, 0, 255);
    checkGrid(puzzle.board, width, height, -1, 1);
    checkGrid(puzzle.rowMarks, rowSlots, height, -1, 1);
    checkGrid(puzzle.colMarks, width, colSlots, -1, 1);
    checkGrid(puzzle.picture, width, height, 0, 15);
    checkInfo(puzzle.info);
    assert(puzzle.playTime >= 0);
    for (const RankEntry& entry : puzzle.ranking) assert(entry.time >= 0);
}

void fuzz(ByteView bytes) {
    // The summary is read outside any try block, so it must not throw even for bytes that the full
    // reader then refuses.
    const PuzzleSummary summary = summarisePuzzle(bytes);
    std::optional<PuzzleFile> puzzle = decodeStably(bytes, decodePuzzle, encodePuzzle);
    if (!puzzle) return;
    assert(summary.width == puzzle->width() && summary.hint == puzzle->info.hint);
    checkPuzzle(*puzzle);

    // prepareForPlay changes the puzzle in place, so the answer is taken beforehand. Preparing may
    // not alter whether the sums agree, nor break a range checked above.
    const bool sumsAgree = puzzle->sumsAgree();
    prepareForPlay(*puzzle);
    checkPuzzle(*puzzle);
    assert(puzzle->sumsAgree() == sumsAgree);
}

}  // namespace
}  // namespace tessa::test

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tessa::test::fuzz({data, size});
    return 0;
}
