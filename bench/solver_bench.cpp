// Whole runs of the solver, without a window.

#include <benchmark/benchmark.h>

#include "bench/sample_pictures.h"
#include "solver/clue_builder.h"
#include "solver/driver.h"

namespace tessa {
namespace {

void verifyDrawing(benchmark::State& state, Recipe recipe) {
    // Built before the timed loop; the generator's default seed gives a recipe the same clues in
    // every run.
    const Clues clues = BuildCluesFromDrawing(pictureFrom(recipe), recipe.side, recipe.side);
    SolverObserver observer;
    SolveResult result;
    for (auto _ : state) {
        // Each pass solves from fresh arrays and a new memory, and making them counts in the time.
        PuzzleArrays puzzle(clues, ClueAreas::Hidden, 0);
        SearchMemory memory;
        result = verify(puzzle, true, memory, observer);
        // Also timed: the hint on a 1 x 1 puzzle that displaces the remembered lines.
        forgetLastPuzzle();
    }
    // Every outcome but Solved, even a contradiction, is labelled undecided.
    state.SetLabel(result.outcome == Outcome::Solved ? "solved" : "undecided");
    state.counters["decisions"] = result.ContradictionCount;
    state.counters["probes"] = result.probes;
}

BENCHMARK_CAPTURE(verifyDrawing, easy20, {.side = 20, .discs = 12})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(verifyDrawing, easy100, {.side = 100, .discs = 12})->Unit(benchmark::kMillisecond);
// At side 50 a ring's outer radius is 5 to 14 cells, its inner one 2 less.
BENCHMARK_CAPTURE(verifyDrawing, rings50, {.side = 50, .discs = 2, .rings = 6})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(verifyDrawing, ambiguous50, {.side = 50, .discs = 2, .rings = 4, .specks = 60})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(verifyDrawing, ambiguous100, kAmbiguous100)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tessa
