// Painting the largest board that the editors make, at each cell size of the play screen.

#include <benchmark/benchmark.h>

#include <random>

#include "core/grid.h"
#include "engine/tessa32.h"

namespace tessa {
namespace {

constexpr int kSide = 100;
constexpr int kSlots = 30;

// The worst case: every cell is decided and every clue slot is in use.
class FullBoard {
public:
    explicit FullBoard(int cellSize)
        : picture((kSide + kSlots) * cellSize + 1, (kSide + kSlots) * cellSize + 1) {
        std::minstd_rand random;
        for (Cell& cell : cells_) cell = random() % 2 == 0 ? Cell::Black : Cell::White;
        for (Clue& clue : clues_) clue = static_cast<Clue>(1 + random() % 3);

        DllInit();
        SetDotPen(platform::rgb(192, 192, 192));
        Set_gMove(kSet);
        Set_hDC(&picture);
        Set_hDC_Masu(&cellTiles_, 0);
        Set_hDCVB(&numberTiles_);
        InitTable(kSide, kSide, kSlots, kSlots, cellSize, cells_.data(), kSet, cells_.data());
        SetBitmap(cellSize);
        Set_YT_Pointer(clues_.data(), clues_.data(), nullptr, nullptr);
        SetCHECHE(marks.data(), marks.data());
    }
    ~FullBoard() {
        Set_hDC(nullptr);
        DllRelease();
    }

    platform::DeviceContext picture;
    Grid<Mark> marks{kSide, kSlots};

private:
    Grid<Cell> cells_{kSide, kSide};
    Grid<Clue> clues_{kSide, kSlots};
    platform::DeviceContext cellTiles_{235, 294};
    platform::DeviceContext numberTiles_{380, 380};
};

void fullRepaint(benchmark::State& state) {
    FullBoard board(static_cast<int>(state.range(0)));
    for (auto _ : state) cPutNumber3VB(board.marks.data(), board.marks.data());
}

// The picture here holds the whole board, which at the larger sizes is far more than a window shows.
void clearAndRepaint(benchmark::State& state) {
    FullBoard board(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        board.picture.clear();
        cPutNumber3VB(board.marks.data(), board.marks.data());
    }
}

void moveCrossBeam(benchmark::State& state) {
    FullBoard board(static_cast<int>(state.range(0)));
    int at = 0;
    for (auto _ : state) {
        mmPut(at, at, 0);
        at = (at + 1) % kSide;
        mmPut(at, at, kSet);
    }
}

void atEachCellSize(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgName("cell")->Arg(10)->Arg(12)->Arg(16)->Arg(20)->Unit(benchmark::kMillisecond);
}

BENCHMARK(fullRepaint)->Apply(atEachCellSize);
BENCHMARK(clearAndRepaint)->Apply(atEachCellSize);
BENCHMARK(moveCrossBeam)->Apply(atEachCellSize);

}  // namespace
}  // namespace tessa
