// The engine's eight line techniques, in the order in which every driver runs them.
#pragma once

#include <algorithm>
#include <array>

#include "core/puzzle_arrays.h"
#include "engine/tessa32.h"

namespace tessa {

inline constexpr std::array kTechniqueCycle{MoreHalf,    cYousoSu,    cHashiKara, cTwoYou,
                                            cMaxElement, cMinElement, cNoMid,     cMoreMoreHalf};

// One cycle, of which each technique runs only while `stop` answers no.
template <typename Stop>
void runCycleUntil(Stop stop) {
    for (const auto technique : kTechniqueCycle) {
        if (stop()) return;
        technique();
    }
}

inline bool allLinesDone(const PuzzleArrays& puzzle) {
    return std::ranges::find(puzzle.RowDone, 0) == puzzle.RowDone.end() &&
           std::ranges::find(puzzle.ColDone, 0) == puzzle.ColDone.end();
}

}  // namespace tessa
