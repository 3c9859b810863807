// The animations of a solved puzzle.

#include <algorithm>
#include <array>
#include <numeric>
#include <random>
#include <utility>
#include <vector>

#include "engine/tessa32.h"
#include "engine/tiles.h"
#include "platform/clock.h"

using namespace engine;
using platform::Point;
using platform::Ticks;

namespace {

// What a cell is shown as, given its value. Blank is the white tile.
using Look = Cell (*)(Cell);

Cell asItIs(Cell value) {
    return value;
}
Cell negative(Cell value) {
    return static_cast<Cell>(-code(value));
}
template <Cell tile>
Cell always(Cell) {
    return tile;
}
constexpr Look wiped = always<Cell::Blank>;

// Each effect asks this first. The helpers use width - 1 and height - 1 as indices and divide by
// the width without a test of their own.
bool canPlay() {
    return screen.board && puzzle.board && puzzle.width > 0 && puzzle.height > 0;
}

// Changes the picture only. The board keeps its values, which is how a later asItIs pass can bring
// them back.
void showAt(int col, int row, Cell tile) {
    drawPlainTile(displayCellOf(col, row), tile);
}

void show(int col, int row, Look look) {
    showAt(col, row, look(boardCell(col, row)));
}

// The time that the drawing takes counts towards the step.
void step(Ticks duration, auto draw) {
    const Ticks start = platform::ticks();
    draw();
    platform::waitUntil(start + duration);
}

void repeatStep(int times, Ticks duration, auto draw) {
    for (int done = 0; done < times; ++done) step(duration, draw);
}

// Leaves the carried value in a cell and carries on what was there.
void swapInto(int col, int row, Cell& carry) {
    // Equal values need neither a swap nor a redraw, since the cell already shows that tile.
    if (boardCell(col, row) == carry) return;
    std::swap(boardCell(col, row), carry);
    show(col, row, asItIs);
}

// The last cell starts as the carry, so A B C becomes C A B. The carry ends as the old last value
// and is dropped.
void rotateRight(int row) {
    Cell carry = boardCell(puzzle.width - 1, row);
    for (int col = 0; col < puzzle.width; ++col) swapInto(col, row, carry);
}

void rotateLeft(int row) {
    Cell carry = boardCell(0, row);
    for (int col = puzzle.width - 1; col >= 0; --col) swapInto(col, row, carry);
}

void rotateDown(int col) {
    Cell carry = boardCell(col, puzzle.height - 1);
    for (int row = 0; row < puzzle.height; ++row) swapInto(col, row, carry);
}

void showInRandomOrder(Look look) {
    // The library's own and never seeded, so every run of the program goes through the same orders.
    static std::minstd_rand chance;

    // Each cell is a number counted row by row, so a shuffle shows each exactly once. At width 5,
    // number 7 is column 2, row 1.
    std::vector<int> order(static_cast<std::size_t>(puzzle.width) * puzzle.height);
    std::iota(order.begin(), order.end(), 0);
    std::ranges::shuffle(order, chance);
    for (const int cell : order) {
        show(cell % puzzle.width, cell / puzzle.width, look);
        platform::sleep(1);
    }
}

// Walks diagonally from a top corner, bouncing off the edges, until it reaches any other corner.
void bounce(Point start, Look look) {
    const int right = puzzle.width - 1;
    const int bottom = puzzle.height - 1;
    const std::array<Point, 3> stops = {{{right - start.x, 0}, {right, bottom}, {0, bottom}}};
    Point heading;
    for (Point at = start;; at = at + heading) {
        show(at.x, at.y, look);
        platform::sleep(1);
        if (std::ranges::count(stops, at) > 0) return;
        // The heading is set after the cell is shown and tested. A start at the top left takes
        // heading (1, 1) here, and at an edge the walk turns before its next step could leave the
        // grid.
        if (at.x == right) heading.x = -1;
        if (at.x == 0) heading.x = 1;
        if (at.y == bottom) heading.y = -1;
        if (at.y == 0) heading.y = 1;
    }
}

void wipeRing(int ring) {
    const int right = puzzle.width - 1 - ring;
    const int bottom = puzzle.height - 1 - ring;
    for (int row = ring; row <= bottom; ++row) {
        show(ring, row, wiped);
        show(right, row, wiped);
    }
    for (int col = ring; col <= right; ++col) {
        show(col, ring, wiped);
        show(col, bottom, wiped);
    }
}

void wipeRings() {
    for (int ring = 0; ring <= (puzzle.width - 1) / 2; ++ring) {
        // The shorter side decides when the middle is reached. A 10 x 5 grid steps through rings 0
        // and 1, then wipes ring 2, which is columns 2 to 7 of row 2, without a wait.
        if (ring >= (puzzle.height - 1) / 2) return wipeRing(ring);
        step(100, [&] { wipeRing(ring); });
    }
}

void dropRow(int target) {
    for (int row = 0; row <= target; ++row) {
        for (int col = 0; col < puzzle.width; ++col) {
            showAt(col, row, boardCell(col, target));
            if (row > 0) show(col, row - 1, wiped);
        }
        platform::sleep(10);
    }
}

// Shows column `source` at column `position`, and the same again counted from the right.
void showMirrored(int position, int source, Look look) {
    const int right = puzzle.width - 1;
    for (int row = 0; row < puzzle.height; ++row) {
        showAt(position, row, look(boardCell(source, row)));
        showAt(right - position, row, look(boardCell(right - source, row)));
    }
}

// Calls visit(col, row) along each diagonal that rises to the right, beginning at the top left.
void sweepDiagonals(Ticks duration, auto visit) {
    for (int sum = 0; sum <= puzzle.width + puzzle.height - 2; ++sum) {
        step(duration, [&] {
            const int last = std::min(sum, puzzle.width - 1);
            // The limits keep the row, sum - col, inside the grid: at 5 x 4 and sum 6 the columns
            // are 3 and 4, for the cells (3, 3) and (4, 2).
            for (int col = std::max(0, sum - puzzle.height + 1); col <= last; ++col) visit(col, sum - col);
        });
    }
}

void revealDiagonals(Ticks duration, Cell value) {
    sweepDiagonals(duration, [&](int col, int row) {
        if (boardCell(col, row) == value) showAt(col, row, value);
    });
}

void closeWhiteFrames() {
    // At cell size 20 the square is 19 pixels wide, and the last inset, 9, leaves a rectangle of 1
    // pixel, so the frames close completely.
    for (int inset = 0; inset < screen.cellSize / 2; ++inset) {
        for (int col = 0; col < puzzle.width; ++col) {
            for (int row = 0; row < puzzle.height; ++row) {
                const auto [x, y, width, height] = squareOf(displayCellOf(col, row));
                screen.board->rectangle({x + inset, y + inset, width - 2 * inset, height - 2 * inset},
                                        {platform::kWhite});
            }
            platform::sleep(1);
        }
    }
}

// Each cell that holds `value` fills up from its bottom right quarter.
void growTiles(Cell value, Look look) {
    // At cell size 20 the first pass covers the 10 pixels from offset 9 in both directions, and
    // the last covers the full square.
    for (int inset = screen.cellSize / 2 - 1; inset >= 0; --inset) {
        forEachCell([&](int col, int row) {
            if (boardCell(col, row) != value) return;
            const auto [x, y, width, height] = squareOf(displayCellOf(col, row));
            drawPlainTileIn({x + inset, y + inset, width - inset, height - inset}, look(value));
        });
        platform::present();
    }
}

// The frames must whiten the squares first: growTiles gets no pass for blank cells, and its early
// passes cover only a corner of the others.
void closeAndGrow(Look look) {
    closeWhiteFrames();
    growTiles(Cell::Black, look);
    growTiles(Cell::White, look);
}

}  // namespace

void cMove() {
    if (!canPlay()) return;
    // The cells and the carry make a ring, which is back after as many turns as it has places.
    Cell carry = boardCell(puzzle.width - 1, puzzle.height - 1);
    // On a 2 x 1 board A B with carry B, the passes give B A, then B B, then A B: three turns for
    // two cells.
    repeatStep(puzzle.width * puzzle.height + 1, 10,
               [&] { forEachCell([&](int col, int row) { swapInto(col, row, carry); }); });
}

void cSlide() {
    if (!canPlay()) return;
    repeatStep(puzzle.width, 100, [] {
        for (int row = 0; row < puzzle.height; ++row) rotateRight(row);
    });
}

void cSlideT() {
    if (!canPlay()) return;
    repeatStep(puzzle.height, 100, [] {
        for (int col = 0; col < puzzle.width; ++col) rotateDown(col);
    });
}

void cDoubleSlide() {
    if (!canPlay()) return;
    repeatStep(puzzle.width, 80, [] {
        for (int row = 0; row < puzzle.height; row += 2) rotateRight(row);
        for (int row = 1; row < puzzle.height; row += 2) rotateLeft(row);
    });
}

void cRand() {
    if (!canPlay()) return;
    for (const Look look : {wiped, always<Cell::Black>, always<Cell::White>, wiped, asItIs}) {
        showInRandomOrder(look);
    }
}

void CrossLine() {
    if (!canPlay()) return;
    for (const Look look : {wiped, asItIs}) {
        bounce({0, 0}, look);
        bounce({puzzle.width - 1, 0}, look);
    }
}

void DownDown() {
    if (!canPlay()) return;
    wipeRings();
    // The bottom row drops first, so each later row falls through wiped rows only and wipes none
    // that has landed.
    for (int row = puzzle.height - 1; row >= 0; --row) step(200, [&] { dropRow(row); });
}

void cRevRev(int32_t times) {
    if (!canPlay()) return;
    for (int round = 0; round < times; ++round) {
        for (const Look look : {negative, asItIs}) {
            step(100, [&] { forEachCell([&](int col, int row) { show(col, row, look); }); });
        }
    }
}

void OpenSide() {
    if (!canPlay()) return;
    const int half = puzzle.width / 2;
    // The halves slide out at the sides. At width 10 the first step shows columns 1 to 4 at 0 to 3
    // and blanks column 4. The middle column of an odd width is never touched.
    for (int remaining = half - 1; remaining >= 0; --remaining) {
        step(200, [&] {
            for (int col = 0; col < remaining; ++col) showMirrored(col, half - remaining + col, asItIs);
            showMirrored(remaining, remaining, wiped);
        });
    }
    // The halves come back from the sides of the picture: columns 0 to `opened` all repeat column
    // `opened`, and each shorter step leaves one more column with its own cells.
    for (int opened = half - 1; opened >= 0; --opened) {
        step(400, [&] {
            for (int col = 0; col <= opened; ++col) showMirrored(col, opened, asItIs);
        });
    }
}

void cNaname() {
    if (!canPlay()) return;
    sweepDiagonals(100, [](int col, int row) { show(col, row, wiped); });
    revealDiagonals(100, Cell::Black);
    // A duration of 0 sweeps without a wait. Blank cells need no pass, as the wipe has already
    // drawn them.
    revealDiagonals(0, Cell::White);
}

void RectMini() {
    if (!canPlay()) return;
    closeAndGrow(negative);
    platform::sleep(500);
    closeAndGrow(asItIs);
}
