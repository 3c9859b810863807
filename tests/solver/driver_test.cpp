/*
 * Pins down the puzzle analysis and the verification: their outcomes, the exact numbers of
 * decisions and probes, and the boards they leave. Most tests draw a picture, build its clues, run
 * the solver on an empty board and compare the result with the picture. A Watcher counts the
 * solver's callbacks and can ask it to stop. SearchMemory carries state from one verification to
 * the next, so tests that need independent runs create a new one each time.
 */
#include "solver/driver.h"

#include <gtest/gtest.h>

#include <random>

#include "solver/clue_builder.h"
#include "tests/support/board_text.h"

namespace tessa::test {
namespace {

const BoardText kEasy = {
    ".###.",  //
    "##.##",  //
    "#####",  //
    ".....",  //
};

// Each row and column has the single clue 1, which the other diagonal satisfies just as well.
const BoardText kTwoSolutions = {"#.", ".#"};

const BoardText kNeedsSearch = {
    "....................", "...............#####", ".............#######", "......#####.###.....",
    "....#########.......", "...#########........", "....########........", ".......#####........",
    ".......#####........", ".......#####........", "........####........", "..........##........",
    "...........##.......", "............##......", ".............####..#", "..............######",
    "...............###..", "....................", "....................", "....................",
};

Clues cluesOf(const Grid<Cell>& picture) {
    return BuildCluesFromDrawing(picture, picture.width(), picture.height());
}

PuzzleArrays puzzleOf(const Grid<Cell>& picture) {
    return {cluesOf(picture), ClueAreas::Hidden, 10};
}

PuzzleArrays puzzleOf(const BoardText& picture) {
    return puzzleOf(boardFrom(picture));
}

Grid<Cell> noise(int side, unsigned percentBlack, unsigned seed) {
    // The standard fixes the sequence of this generator, so a seed gives the same picture with
    // every library. The plain remainder is used because the results of the standard distributions
    // may differ between libraries, and with them the recorded counts.
    std::minstd_rand random(seed);
    Grid<Cell> picture(side, side);
    for (Cell& cell : picture) cell = random() % 100 < percentBlack ? Cell::Black : Cell::Blank;
    return picture;
}

// Open cells are accepted, so this also holds for a board that is only partly solved. A decided
// cell must be black exactly where the picture is black; blank cells of the picture count as
// white.
bool decidedAsIn(const Grid<Cell>& board, const Grid<Cell>& picture) {
    return std::ranges::equal(board, picture, [](Cell cell, Cell drawn) {
        return cell == Cell::Blank || (cell == Cell::Black) == (drawn == Cell::Black);
    });
}

// Counts what it is told, and asks for a stop from one of the probes on.
struct Watcher : SolverObserver {
    void probeStarted() override { ++probes; }
    void letEventsRun() override { ++cycles; }
    // Without a number it never asks. Once the count is reached it goes on asking, so the solver
    // may look late and still see the request.
    bool stopRequested() const override { return stopAtProbe && probes >= *stopAtProbe; }

    std::optional<int> stopAtProbe;
    int probes = 0;
    int cycles = 0;
};

// The level that a player is shown depends on these counts, and so on the order of the probes.
TEST(Analysis, TakesTheSameDecisionsAndProbesAsEver) {
    // A new order of probes can leave every outcome right and still change these numbers, which is
    // why they are compared exactly.
    const struct {
        Grid<Cell> picture;
        Outcome outcome;
        int decisions, probes;
    } cases[] = {
        {boardFrom(kEasy), Outcome::Solved, 0, 0},
        {Grid<Cell>(10, 10), Outcome::Solved, 0, 0},
        {boardFrom(kNeedsSearch), Outcome::Solved, 22, 24},
        {boardFrom(kTwoSolutions), Outcome::Undecided, 0, 6},
        // These have decisions in each of the four phases of the search.
        {noise(20, 42, 11), Outcome::Undecided, 65, 1345},
        {noise(20, 42, 21), Outcome::Undecided, 47, 2763},
    };
    for (const auto& [picture, outcome, decisions, probes] : cases) {
        SCOPED_TRACE(testing::PrintToString(textOf(picture)));
        PuzzleArrays puzzle = puzzleOf(picture);
        Watcher watcher;
        const SolveResult result = analyse(puzzle, watcher);
        EXPECT_EQ(std::tie(result.outcome, result.ContradictionCount, result.probes),
                  std::tie(outcome, decisions, probes));
        EXPECT_EQ(watcher.probes, probes);
        // Events get their turn at least once for each probe, so the program stays responsive
        // during a long search.
        EXPECT_GE(watcher.cycles, probes);
        EXPECT_TRUE(decidedAsIn(puzzle.BoardGrid, picture));
        EXPECT_EQ(std::ranges::count(puzzle.BoardGrid, Cell::Blank) == 0, outcome == Outcome::Solved);
    }
}

TEST(Analysis, AContradictionIsReportedAndEndsAVerificationAsUndecided) {
    // The rows fill all four cells, which gives the second column a run of 2 where its clue says
    // 1.
    const Clues impossible{ClueTable::fromLines({{2}, {2}}), ClueTable::fromLines({{2}, {1}})};
    Watcher watcher;
    PuzzleArrays analysed(impossible, ClueAreas::Shown, 10);
    EXPECT_EQ(analyse(analysed, watcher).outcome, Outcome::Contradiction);
    EXPECT_EQ(textOf(analysed.BoardGrid), (BoardText{"##", "##"}));

    SearchMemory memory;
    PuzzleArrays verified(impossible, ClueAreas::Hidden, 10);
    // The same clues give a contradiction in the analysis but only an undecided result here.
    EXPECT_EQ(verify(verified, true, memory, watcher).outcome, Outcome::Undecided);
}

TEST(Analysis, AFlagLeftFromAnEarlierRunDoesNoHarm) {
    PuzzleArrays puzzle = puzzleOf(kEasy);
    // The run has to reset the flag itself, or this solvable puzzle would end as a contradiction.
    puzzle.ContradictionFlag = kSet;
    Watcher watcher;
    EXPECT_EQ(analyse(puzzle, watcher).outcome, Outcome::Solved);
    EXPECT_EQ(textOf(puzzle.BoardGrid), (BoardText{"x###x", "##x##", "#####", "xxxxx"}));
}

TEST(Analysis, DamagedCluesEndAndAreNeverSolvedWrongly) {
    std::minstd_rand random;
    for (unsigned seed = 1; seed <= 1000; ++seed) {
        Clues clues = cluesOf(noise(1 + seed % 9, 40, seed));
        // Even seeds damage a row clue and odd ones a column clue. One slot gets a number from 0
        // to 5, less one, which may happen to be the value it had.
        ClueTable& table = seed % 2 == 0 ? clues.rows : clues.columns;
        table.at(random() % table.lineCount(), random() % table.slotCount()) =
            static_cast<Clue>(random() % 6 - 1);

        PuzzleArrays puzzle(clues, ClueAreas::Shown, 10);
        Watcher watcher;
        // For the other outcomes it is enough that the analysis came to an end.
        if (analyse(puzzle, watcher).outcome != Outcome::Solved) continue;
        // The pictures are square, with sides from 1 to 9, so the width serves for rows and
        // columns alike.
        for (int line = 0; line < puzzle.width(); ++line) {
            ASSERT_EQ(runsOf(puzzle.BoardGrid, LineKind::Row, line), clues.rows.cluesOf(line)) << seed;
            ASSERT_EQ(runsOf(puzzle.BoardGrid, LineKind::Column, line), clues.columns.cluesOf(line)) << seed;
        }
    }
}

// 45 wide, 783 black cells, and a second column that begins with 9.
Grid<Cell> pictureWithAHeadStart(int height) {
    Grid<Cell> picture(44, height);
    // 784 cells less the one taken out of column 1 leave 783. That column is black in rows 0 to 8
    // and blank in row 9, hence its 9. The last column is added afterwards and stays empty.
    std::fill_n(picture.begin(), 784, Cell::Black);
    picture.at(1, 9) = Cell::Blank;
    return picture.resized(45, height);
}

TEST(Analysis, OnePuzzleIsGivenAWhiteCellWhereItsGridHasThatCell) {
    // Two cells on a diagonal leave two solutions, unless the given cell tells them apart.
    Grid<Cell> picture = pictureWithAHeadStart(22);
    // Two black cells go and two come, so the total remains 783.
    picture.at(17, 17) = picture.at(18, 17) = Cell::Blank;
    picture.at(39, 20) = picture.at(38, 21) = Cell::Black;
    Watcher watcher;
    SearchMemory memory;
    PuzzleArrays verified = puzzleOf(picture);
    // The verification is not given the cell, so (38, 20) stays open between the two diagonals.
    EXPECT_EQ(verify(verified, true, memory, watcher).outcome, Outcome::Undecided);
    EXPECT_EQ(verified.BoardGrid.at(38, 20), Cell::Blank);

    PuzzleArrays analysed = puzzleOf(picture);
    analyse(analysed, watcher);
    EXPECT_EQ(analysed.BoardGrid.at(38, 20), Cell::White);

    // With 20 rows the last one is row 19, so the cell at row 20 does not exist and the puzzle has
    // to be solved without it.
    PuzzleArrays tooLow = puzzleOf(pictureWithAHeadStart(20));
    EXPECT_EQ(analyse(tooLow, watcher).outcome, Outcome::Solved);
    EXPECT_EQ(tooLow.BoardGrid.at(44, 19), Cell::White);
}

TEST(Verification, WithoutTheSearchItEndsWhereTheTechniquesAreStuck) {
    for (const auto& [picture, outcome] :
         {std::pair{kEasy, Outcome::Solved}, {kNeedsSearch, Outcome::NeedsSearch}}) {
        PuzzleArrays puzzle = puzzleOf(picture);
        SearchMemory memory;
        Watcher watcher;
        // With false the search is not allowed. The easy picture is finished by the techniques
        // alone; the other stops with a result that says the search is needed, and neither makes a
        // probe.
        EXPECT_EQ(verify(puzzle, false, memory, watcher).outcome, outcome);
        EXPECT_EQ(watcher.probes, 0);
    }
}

TEST(Verification, AStopIsTakenInEveryPhaseAndLeavesNoAssumptionOnTheBoard) {
    const Grid<Cell> picture = noise(12, 25, 1);
    const auto run = [&](std::optional<int> stopAtProbe) {
        PuzzleArrays puzzle = puzzleOf(picture);
        SearchMemory memory;
        Watcher watcher;
        watcher.stopAtProbe = stopAtProbe;
        const SolveResult result = verify(puzzle, true, memory, watcher);
        // An assumption left behind by a stopped probe could show up as a decided cell that
        // differs from the picture.
        EXPECT_TRUE(decidedAsIn(puzzle.BoardGrid, picture));
        return result;
    };
    EXPECT_EQ(run(1).probes, 1);

    // At most one set of four sweeps is finished first.
    const int allProbes = run(std::nullopt).probes;
    // More than 200 probes give the loop at least 16 places to stop, 13 probes apart.
    ASSERT_GT(allProbes, 200);
    for (int stopAt = 1; stopAt < allProbes; stopAt += 13) {
        const SolveResult result = run(stopAt);
        EXPECT_EQ(result.outcome, Outcome::Stopped);
        // The picture is 12 wide, so fewer than 48 further probes may follow: a stop asked for at
        // 14 must end below 62.
        EXPECT_LT(result.probes, stopAt + 4 * picture.width());
    }
}

TEST(Verification, TheNextRunGoesOnFromWhatTheLastOneLeft) {
    Watcher watcher;
    const auto run = [&](const BoardText& picture, SearchMemory& memory) {
        PuzzleArrays puzzle = puzzleOf(picture);
        return verify(puzzle, true, memory, watcher);
    };
    SearchMemory memory{.ScanOrder = 1};
    EXPECT_EQ(run(kNeedsSearch, memory).probes, 24);
    EXPECT_TRUE(memory.DecisionMade);
    // 24 probes are three full rounds and 3 steps, which takes the order from 1 to 4.
    EXPECT_EQ(memory.ScanOrder, 4);  // one step for each probe, round seven orders

    // The decision that is remembered earns a second pass.
    EXPECT_EQ(run(kTwoSolutions, memory).probes, 2 * 6);
    EXPECT_FALSE(memory.DecisionMade);
}

}  // namespace
}  // namespace tessa::test
