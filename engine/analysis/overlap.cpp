#include "engine/analysis/overlap.h"

namespace engine {
namespace {

// Where a block ends that starts as early as the white cells let it, from `start` on.
std::optional<int> earliestEnd(const Line& line, int start, int length) {
    int end = start + length - 1;
    for (int p = start; p <= end; ++p) {
        if (p >= line.length()) return std::nullopt;
        if (line.isWhite(p)) end = p + length;
    }
    if (!line.isBlack(end + 1)) return end;

    // A block cannot end next to a black cell, so it slides on until it covers that run.
    end = line.runEnd(end);
    if (end == line.length() - 1) return std::nullopt;
    return end;
}

// Where clue k ends when the remaining clues are packed towards the near end.
std::optional<int> packedEnd(const LineFrame& frame, int k) {
    std::optional<int> end = frame.firstOpen - 2;
    for (int i = frame.firstRemaining(); i <= k && end; ++i) {
        end = earliestEnd(frame.line, *end + 2, frame.line.clue(i));
    }
    return end;
}

}  // namespace

void overlap(const LineFrame& frame) {
    const Line& line = frame.line;
    const LineFrame fromFarEnd = frame.mirrored();
    for (int k = frame.firstRemaining(); k <= frame.lastRemaining() && !contradicted(); ++k) {
        const std::optional<int> end = packedEnd(frame, k);
        const std::optional<int> start = packedEnd(fromFarEnd, line.lastClue() - k);
        if (!end || !start) return flagContradiction();
        line.fill(line.opposite(*start), *end, Cell::Black);
    }
}

}  // namespace engine
