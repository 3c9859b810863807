// Which of a line's remaining clues can own a cell or a black run.
#pragma once

#include <optional>
#include <ranges>

#include "engine/analysis/line_frame.h"

namespace engine {

// The clues `first` to `last`. There are none when the two cross.
struct Candidates {
    int first = 0;
    int last = 0;

    bool empty() const { return first > last; }
    bool single() const { return first == last; }
    auto indices() const { return std::views::iota(first, empty() ? first : last + 1); }
};

// The candidate range of one cell. A cell that no clue can reach is made white on the way.
// Gives nothing once a contradiction is flagged, whether by this call or before it.
std::optional<Candidates> runRange(const LineFrame& frame, int cell);

// The candidate ranges of the first and the last cell of a run.
struct RunOwners {
    Candidates ofFirstCell;
    Candidates ofLastCell;

    Candidates ofBoth() const;
    // As the run's first cell sees them, less those too early to reach its last.
    Candidates reachingLastCell() const;
};

std::optional<RunOwners> ownersOf(const LineFrame& frame, Run run);

// 0 when there are no candidates.
int longestClue(const Line& line, Candidates candidates);
// The shortest that is `atLeast` cells long.
std::optional<int> shortestClue(const Line& line, Candidates candidates, int atLeast = 0);

}  // namespace engine
