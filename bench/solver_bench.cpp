// Whole runs of the solver, from pictures that the techniques finish alone to ones that exhaust the search.

#include <benchmark/benchmark.h>

#include <random>

#include "solver/clue_builder.h"
#include "solver/driver.h"
#include "solver/hint.h"

namespace tessa {
namespace {

// Discs make a picture easy, thin rings call for the search, and specks give it several solutions.
struct Recipe {
    int side = 0;
    int discs = 0;
    int rings = 0;
    int specks = 0;
};

Clues cluesFrom(Recipe recipe) {
    std::minstd_rand random;
    const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
    Grid<Cell> picture(recipe.side, recipe.side);

    for (int shape = 0; shape < recipe.discs + recipe.rings; ++shape) {
        const int x = below(recipe.side);
        const int y = below(recipe.side);
        const int outer = recipe.side / 10 + below(recipe.side / 5);
        const int inner = shape < recipe.discs ? 0 : outer - 2;
        for (int row = 0; row < recipe.side; ++row) {
            for (int col = 0; col < recipe.side; ++col) {
                const int distance = (col - x) * (col - x) + (row - y) * (row - y);
                if (distance >= inner * inner && distance < outer * outer) picture.at(col, row) = Cell::Black;
            }
        }
    }
    for (int speck = 0; speck < recipe.specks; ++speck) {
        picture.data()[below(recipe.side * recipe.side)] = Cell::Black;
    }
    return BuildCluesFromDrawing(picture, recipe.side, recipe.side);
}

// The engine remembers the lines of its last puzzle, which would flatter every run but the first.
void forgetLastPuzzle() {
    PuzzleArrays other({ClueTable::fromLines({{1}}), ClueTable::fromLines({{1}})}, ClueAreas::Hidden, 0);
    findHint(other);
}

void verifyDrawing(benchmark::State& state, Recipe recipe) {
    const Clues clues = cluesFrom(recipe);
    SolverObserver observer;
    SolveResult result;
    for (auto _ : state) {
        PuzzleArrays puzzle(clues, ClueAreas::Hidden, 0);
        SearchMemory memory;
        result = verify(puzzle, true, memory, observer);
        forgetLastPuzzle();
    }
    state.SetLabel(result.outcome == Outcome::Solved ? "solved" : "undecided");
    state.counters["decisions"] = result.ContradictionCount;
    state.counters["probes"] = result.probes;
}

BENCHMARK_CAPTURE(verifyDrawing, easy20, {.side = 20, .discs = 12})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(verifyDrawing, easy100, {.side = 100, .discs = 12})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(verifyDrawing, rings50, {.side = 50, .discs = 2, .rings = 6})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(verifyDrawing, ambiguous50, {.side = 50, .discs = 2, .rings = 4, .specks = 60})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(verifyDrawing, ambiguous100, {.side = 100, .discs = 4, .rings = 4, .specks = 150})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tessa
