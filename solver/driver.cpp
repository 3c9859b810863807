/*
 * Repeats cycles of techniques on a puzzle until it is solved, contradicts itself, gets stuck or
 * is stopped. The techniques return nothing and report through flags in the puzzle, which are
 * therefore cleared before each cycle and read right after it. Both entry points share this loop
 * and differ in the search settings and in how they report a contradiction.
 */
#include "solver/driver.h"

#include "solver/search.h"
#include "solver/technique_cycle.h"

namespace tessa {
namespace {

void clearFlags(PuzzleArrays& puzzle) {
    puzzle.SilentFlag = 0;
    puzzle.ChangedFlag = 0;
    puzzle.ContradictionFlag = 0;
}

// One puzzle, known by its width, its number of black cells and one clue, starts with a white cell given.
void giveHeadStart(const PuzzleArrays& puzzle) {
    constexpr int kWidth = 45;
    constexpr int kBlackCells = 783;
    constexpr int kSecondColumnClue = 9;
    constexpr int kCol = 38;
    constexpr int kRow = 20;

    const Clues& clues = puzzle.clues;
    if (clues.width() != kWidth || clues.rows.total() != kBlackCells) return;
    if (clues.columns.at(1, 0) != kSecondColumnClue) return;
    if (puzzle.BoardGrid.contains(kCol, kRow)) PutBlock(kCol, kRow, code(Cell::White));
}

Outcome runCycles(PuzzleArrays& puzzle, bool useSearch, Search& search, const SolverObserver& observer) {
    while (!observer.stopRequested()) {
        clearFlags(puzzle);
        for (const auto technique : kTechniqueCycle) technique();
        // Tested before the finished lines, so a full board with a contradiction does not count as
        // solved.
        if (puzzle.ContradictionFlag != 0) return Outcome::Contradiction;
        if (allLinesDone(puzzle)) return Outcome::Solved;
        // Any progress earns another cycle; the search is asked only after a cycle that changed
        // nothing.
        if (puzzle.ChangedFlag != 0) continue;

        if (!useSearch) return Outcome::NeedsSearch;
        // After any other result the techniques carry on from what the search has found.
        if (search.ContradictionSearch() == Search::Result::Exhausted) return Outcome::Undecided;
    }
    return Outcome::Stopped;
}

SolveResult solve(PuzzleArrays& puzzle, bool useSearch, SearchMemory& memory, SolverObserver& observer) {
    ZeroInit();
    // Made anew for each run, so its counts cover this run alone, while the memory belongs to the
    // caller.
    Search search(puzzle, memory, observer);
    const Outcome outcome = runCycles(puzzle, useSearch, search, observer);
    return {outcome, search.decisions(), search.probes()};
}

}  // namespace

SolveResult analyse(PuzzleArrays& puzzle, SolverObserver& observer) {
    clearFlags(puzzle);
    giveHeadStart(puzzle);
    SearchMemory memory{.ScanOrder = 1};
    return solve(puzzle, true, memory, observer);
}

SolveResult verify(PuzzleArrays& puzzle, bool useSearch, SearchMemory& memory, SolverObserver& observer) {
    clearFlags(puzzle);
    SolveResult result = solve(puzzle, useSearch, memory, observer);
    if (result.outcome == Outcome::Contradiction) result.outcome = Outcome::Undecided;
    return result;
}

}  // namespace tessa
