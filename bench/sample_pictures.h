// Pictures for the solver, from ones that the techniques finish alone to ones that exhaust the search.
#pragma once

#include <random>

#include "solver/hint.h"

namespace tessa {

// Discs make a picture easy, thin rings call for the search, and specks give it several solutions.
struct Recipe {
    int side = 0;
    int discs = 0;
    int rings = 0;
    int specks = 0;
};

constexpr Recipe kAmbiguous100{.side = 100, .discs = 4, .rings = 4, .specks = 150};

inline Grid<Cell> pictureFrom(Recipe recipe) {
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
    return picture;
}

// The engine remembers the lines of its last puzzle, which would flatter every run but the first.
inline void forgetLastPuzzle() {
    PuzzleArrays other({ClueTable::fromLines({{1}}), ClueTable::fromLines({{1}})}, ClueAreas::Hidden, 0);
    findHint(other);
}

}  // namespace tessa
