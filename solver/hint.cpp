#include "solver/hint.h"

#include "solver/technique_cycle.h"

namespace tessa {
namespace {

// A silent run of the techniques on the player's board, with flags of its own. When it ends, the board is as
// the player left it and the engine has the puzzle's flags again.
class Trial {
public:
    explicit Trial(PuzzleArrays& puzzle) : puzzle_(puzzle), playersBoard_(puzzle.width(), puzzle.height()) {
        SetPointer(&silent_, &changed_, &contradiction_);
        StokChe(playersBoard_.data());
        puzzle_.RowDone.fill(0);
        puzzle_.ColDone.fill(0);
        ZeroInit();
    }
    ~Trial() {
        CheMoto(playersBoard_.data());
        puzzle_.lendFlags();
    }
    Trial(const Trial&) = delete;
    Trial& operator=(const Trial&) = delete;

    bool changed() const { return changed_ != 0; }
    bool contradicted() const { return contradiction_ != 0; }

    std::vector<HintCell> decidedCells() const {
        std::vector<HintCell> cells;
        for (int row = 0; row < puzzle_.height(); ++row) {
            for (int col = 0; col < puzzle_.width(); ++col) {
                const Cell value = puzzle_.BoardGrid.at(col, row);
                if (value != playersBoard_.at(col, row)) cells.push_back({col, row, value});
            }
        }
        return cells;
    }

private:
    PuzzleArrays& puzzle_;
    Grid<Cell> playersBoard_;
    Flag silent_ = kSet;
    Flag changed_ = 0;
    Flag contradiction_ = 0;
};

bool oneCycleContradicts(PuzzleArrays& puzzle) {
    Trial trial(puzzle);
    runCycleUntil([&] { return trial.contradicted(); });
    return trial.contradicted();
}

}  // namespace

Hint findHint(PuzzleArrays& puzzle) {
    if (oneCycleContradicts(puzzle)) return {.boardIsWrong = true};

    // This repeats the beginning of the cycle above, so it meets no contradiction either.
    Trial trial(puzzle);
    runCycleUntil([&] { return trial.changed(); });
    return {.cells = trial.decidedCells()};
}

}  // namespace tessa
