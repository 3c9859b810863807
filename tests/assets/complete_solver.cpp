/*
 * Finds up to two solutions of a puzzle, enough to tell none, one and several apart. settle solves
 * line after line through LinePlacings, and each cell it decides puts the crossing line up for the
 * next round. Where that leaves open cells, search guesses one of them both ways and settles again
 * on a copy of the board.
 */
#include "tests/assets/complete_solver.h"

#include <set>
#include <utility>

namespace tessa::test {
namespace {

constexpr char kBlack = '#';
constexpr char kWhite = '.';
constexpr char kOpen = '?';

// Tries every placing of one line's clues, and notes what each cell is in those that fit.
class LinePlacings {
public:
    // The added white cell lets the last run end like any other.
    LinePlacings(const std::string& cells, std::vector<Clue> clues)
        : cells_(cells + kWhite),
          clues_(std::move(clues)),
          common_(cells_.size(), kUnseen),
          known_(std::ssize(cells_) + 1, std::ssize(clues_) + 1) {}

    // What all placings agree on. Empty when none fits.
    std::string common() { return fits(0, 0) ? common_.substr(0, cells_.size() - 1) : ""; }

private:
    enum class Fit : char { Untried, Yes, No };
    static constexpr char kUnseen = ' ';

    // Whether the clues from `clue` on fit the cells from `cell` on.
    bool fits(int cell, int clue) {
        if (cell == std::ssize(cells_)) return clue == std::ssize(clues_);
        Fit& known = known_.at(cell, clue);
        if (known == Fit::Untried) {
            // Both ways are tried even if the first fits, because each notes its cells in common_.
            // An answer from known_ needs no new notes, as they were made when it was worked out.
            const bool asWhite = fitsAfterWhite(cell, clue);
            const bool asRun = fitsAfterRun(cell, clue);
            known = asWhite || asRun ? Fit::Yes : Fit::No;
        }
        return known == Fit::Yes;
    }

    bool fitsAfterWhite(int cell, int clue) {
        if (cells_[cell] == kBlack || !fits(cell + 1, clue)) return false;
        note(cell, kWhite);
        return true;
    }

    bool fitsAfterRun(int cell, int clue) {
        if (clue == std::ssize(clues_)) return false;
        const int end = cell + clues_[clue];
        // The added white cell makes find succeed, and keeps end inside the line. With five open
        // cells and a clue of 3, cell 2 gives end 5 and fits, cell 3 gives 6 and does not.
        const int nextWhite = static_cast<int>(cells_.find(kWhite, cell));
        if (end > nextWhite || !fitsAfterWhite(end, clue + 1)) return false;
        for (int i = cell; i < end; ++i) note(i, kBlack);
        return true;
    }

    void note(int cell, char value) {
        char& seen = common_[cell];
        seen = seen == kUnseen || seen == value ? value : kOpen;
    }

    std::string cells_;
    std::vector<Clue> clues_;
    std::string common_;
    Grid<Fit> known_;
};

using Lines = std::set<std::pair<LineKind, int>>;

// Solves the changed lines, and those that they change in turn. False on a contradiction.
bool settle(const Clues& clues, Solution& board, Lines changed) {
    while (!changed.empty()) {
        const Lines round = std::exchange(changed, {});
        for (const auto& [kind, line] : round) {
            const bool isRow = kind == LineKind::Row;
            std::vector<char*> cells(isRow ? clues.width() : clues.height());
            std::string before;
            for (int i = 0; i < std::ssize(cells); ++i) {
                cells[i] = isRow ? &board[line][i] : &board[i][line];
                before += *cells[i];
            }

            const std::string after = LinePlacings(before, clues.of(kind).cluesOf(line)).common();
            if (after.empty()) return false;
            for (int i = 0; i < std::ssize(cells); ++i) {
                // A decided cell keeps its value in every placing that fits, so cells go only from
                // open to decided and the rounds come to an end.
                if (after[i] != before[i]) changed.emplace(isRow ? LineKind::Column : LineKind::Row, i);
                *cells[i] = after[i];
            }
        }
    }
    return true;
}

void search(const Clues& clues, Solution board, Lines changed, std::vector<Solution>& found) {
    if (found.size() == 2 || !settle(clues, board, std::move(changed))) return;
    for (int row = 0; row < clues.height(); ++row) {
        const std::size_t col = board[row].find(kOpen);
        if (col == std::string::npos) continue;
        for (const char guess : {kBlack, kWhite}) {
            board[row][col] = guess;
            // The board is passed by value, so what one guess leads to does not reach the other.
            search(clues, board, {{LineKind::Row, row}, {LineKind::Column, static_cast<int>(col)}}, found);
        }
        // One open cell is enough to branch on, as the deeper calls take up the others.
        return;
    }
    found.push_back(std::move(board));
}

}  // namespace

std::vector<Solution> firstTwoSolutions(const Clues& clues) {
    Lines all;
    for (int row = 0; row < clues.height(); ++row) all.emplace(LineKind::Row, row);
    for (int col = 0; col < clues.width(); ++col) all.emplace(LineKind::Column, col);

    std::vector<Solution> found;
    search(clues, Solution(clues.height(), std::string(clues.width(), kOpen)), std::move(all), found);
    return found;
}

}  // namespace tessa::test
