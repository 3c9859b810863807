// What runs before the first technique cycle, and after the last cycle of a probe.
#include "engine/analysis/technique.h"
#include "engine/tessa32.h"

using namespace engine;

namespace {

bool closedBlocksMatchClues(const Line& line) {
    int k = 0;
    for (int p = 0; p < line.length() - 1 && !line.isBlank(p); ++p) {
        if (!line.isBlack(p) || !line.isWhite(p + 1)) continue;
        if (Run{line.runStart(p), p}.length() != line.clue(k++)) return false;
    }
    return true;
}

Next checkBothEnds(const Line& line) {
    if (closedBlocksMatchClues(line) && closedBlocksMatchClues(line.mirrored())) return Next::Line;
    flagContradiction();
    return Next::Stop;
}

// The first clue of a line is 0 where its first slot is, whatever the slots after it hold.
bool hasNoFirstClue(Axis axis, int index) {
    const Clue* const clues = axis == Axis::Rows ? puzzle.rowClues : puzzle.columnClues;
    return ClueFacts::slots(axis) == 0 || clues[index] == 0;
}

}  // namespace

void ZeroInit() {
    for (const Axis axis : {Axis::Rows, Axis::Columns}) {
        for (int index = 0; index < lineCount(axis); ++index) {
            if (!hasNoFirstClue(axis, index)) continue;
            // Whitening the line and marking it done read none of its clues, which are not copied for it.
            const Line line(axis, index, ClueFacts{});
            line.fill(0, line.length() - 1, Cell::White);
            line.markDone();
        }
    }
}

void cShoukyoCheckReturn() {
    applyToAllLines(Technique::ClosedBlocks, checkBothEnds);
}
