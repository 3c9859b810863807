// Solves a puzzle from an empty board: technique cycles, and one decision of the search whenever they are
// stuck. It shows no message; the window that runs it reports the outcome.
#pragma once

#include "core/puzzle_arrays.h"

namespace tessa {

// The window's part in a run.
class SolverObserver {
public:
    virtual ~SolverObserver() = default;

    virtual void probeStarted() {}
    // Called before every technique cycle of a probe, so up to a million times a second.
    virtual void letEventsRun() {}
    virtual bool stopRequested() const { return false; }
};

enum class Outcome {
    Solved,
    Contradiction,  // no grid satisfies the clues
    Undecided,      // the search found nothing more to decide
    NeedsSearch,    // the techniques are stuck and the search was not allowed
    Stopped,
};

struct SolveResult {
    Outcome outcome = Outcome::Stopped;
    int ContradictionCount = 0;  // cells decided by the search
    int probes = 0;
};

// What one verification leaves to the next of the same editor.
struct SearchMemory {
    int ScanOrder = 0;
    bool DecisionMade = false;
};

// The play screen's automatic analysis. `puzzle` is freshly made; the engine draws the cells as they are
// decided.
SolveResult analyse(PuzzleArrays& puzzle, SolverObserver& observer);

// The drawing editor's verification, likewise. A contradiction ends it as Undecided.
SolveResult verify(PuzzleArrays& puzzle, bool useSearch, SearchMemory& memory, SolverObserver& observer);

}  // namespace tessa
