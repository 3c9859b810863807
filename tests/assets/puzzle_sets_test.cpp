/*
 * Checks the delivered puzzle sets against the text sources they come from, and against two
 * solvers: the complete one of the tests and the program's own analysis. shippedSets pairs each
 * delivered file with its source, and each of the ShippedPuzzles tests loads the sets afresh and
 * walks them in order. The position of a set matters, since the level, the need for searching and
 * the rise in difficulty are all judged by it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>

#include "core/puzzle_file.h"
#include "core/set_file.h"
#include "platform/files.h"
#include "platform/unicode.h"
#include "solver/driver.h"
#include "solver/level.h"
#include "tests/assets/complete_solver.h"

namespace tessa {
namespace {

using platform::fromUtf8;
using platform::toUtf8;
using test::firstTwoSolutions;
using test::Solution;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr int kSetCount = 5;
// The sets up to this number must be solved without a single contradiction, and the one after them
// must need some.
constexpr int kSetsWithoutSearch = 4;
constexpr int kCellSize = 10;

// A delivered puzzle beside the pictures of its source.
struct Shipped {
    // The path of the text source, which also names the puzzle in failure messages.
    std::string source;
    PuzzleFile file;
    // The first column of the source, in black and white.
    Solution solution;
    // The second column, in colour letters, or the first again where a line has only one.
    std::vector<std::string> picture;
};

// Lines with a colon are properties and are skipped along with empty ones. The others are rows:
// "##. rr." gives "##." to the solution and "rr." to the picture, while "##." alone serves as
// both.
Shipped loadShipped(const std::u16string& path, const std::u16string& sourcePath) {
    Shipped puzzle{toUtf8(sourcePath), loadPuzzleFile(path), {}, {}};
    std::ifstream text(puzzle.source);
    for (std::string line; std::getline(text, line);) {
        if (line.empty() || line.find(':') != std::string::npos) continue;
        const std::size_t gap = line.find(' ');
        puzzle.solution.push_back(line.substr(0, gap));
        puzzle.picture.push_back(gap == std::string::npos ? line : line.substr(gap + 1));
    }
    return puzzle;
}

// The sets in the order in which the chooser lists them.
std::vector<std::vector<Shipped>> shippedSets() {
    const std::u16string delivered = fromUtf8(TESSA_PROGRAM_DIR "/パズル/");
    const std::u16string sources = fromUtf8(TESSA_SOURCE_DIR "/assets/puzzles/");
    const std::vector<std::u16string> sourceFolders = platform::listFolders(sources);

    std::vector<std::vector<Shipped>> sets;
    for (const std::u16string& folder : platform::listFolders(delivered)) {
        const std::u16string prefix = delivered + folder + u"/puzzle";
        // Sources are matched to delivered folders by position, not by name, so both listings must
        // come in the same order. A delivered folder without a counterpart makes at() throw.
        const std::u16string sourceFolder = sources + sourceFolders.at(sets.size()) + u"/";
        std::vector<std::u16string> names = platform::listFiles(sourceFolder);
        // This file describes the set and is no puzzle, so it must go before the names are counted
        // and numbered.
        std::erase(names, u"set.txt");
        EXPECT_EQ(loadSetFile(setFilePath(prefix)).count, std::ssize(names));

        // Appended only now, because the size of sets served as the index of the current folder
        // above.
        sets.emplace_back();
        for (int i = 0; i < std::ssize(names); ++i) {
            // Delivered puzzles are numbered from 1, so the first name belongs to puzzle 1.
            sets.back().push_back(loadShipped(setPuzzlePath(prefix, i + 1), sourceFolder + names[i]));
        }
    }
    // Without this, a folder that is not found would leave the tests with nothing to loop over,
    // and some would pass.
    EXPECT_THAT(sets, SizeIs(kSetCount));
    return sets;
}

// Each value as the letter that stands at `value - lowest`.
template <typename T>
std::vector<std::string> lettersOf(const Grid<T>& grid, std::string_view letters, T lowest) {
    std::vector<std::string> rows(grid.height());
    for (int row = 0; row < grid.height(); ++row) {
        for (int col = 0; col < grid.width(); ++col) {
            // With the lowest value 0 and the letters ".#r", a 2 becomes 'r'. With Cell::Black as
            // the lowest and "#?.", black becomes '#' and the value two above it '.'. A value
            // beyond the letters makes at() throw.
            rows[row] += letters.at(static_cast<int>(grid.at(col, row)) - static_cast<int>(lowest));
        }
    }
    return rows;
}

// The level that the play screen's analysis reports for the puzzle.
double analysedLevel(const Clues& clues) {
    PuzzleArrays arrays(clues, ClueAreas::Shown, kCellSize);
    SolverObserver observer;
    const SolveResult result = analyse(arrays, observer);
    // The cast comes before the divisions, which would otherwise cut the ratio down to a whole
    // number. 90 black cells in 15 by 10 give 0.6.
    const double blackRatio = static_cast<double>(clues.rows.total()) / clues.width() / clues.height();
    return EstimateLevel(clues.width(), clues.height(), result.ContradictionCount, blackRatio);
}

double median(std::vector<double> levels) {
    // Sorts its own copy, so the caller's order survives. With an even count the upper of the two
    // middle values is taken: index 2 of 4.
    std::ranges::sort(levels);
    return levels.at(levels.size() / 2);
}

TEST(CompleteSolver, TellsAmbiguousAndImpossiblePuzzles) {
    // One black cell in each line of a 2 by 2 board fits both diagonals. The order in which they
    // are found is checked too.
    const ClueTable diagonal = ClueTable::fromLines({{1}, {1}});
    EXPECT_THAT(firstTwoSolutions({diagonal, diagonal}),
                ElementsAre(Solution{"#.", ".#"}, Solution{".#", "#."}));
    // The full first row needs a black cell in the second column, which allows none.
    const ClueTable oneFullLine = ClueTable::fromLines({{2}, {}});
    EXPECT_THAT(firstTwoSolutions({oneFullLine, oneFullLine}), IsEmpty());
}

TEST(ShippedPuzzles, EachHasOneSolutionAndThatIsItsPicture) {
    for (const auto& set : shippedSets()) {
        for (const Shipped& puzzle : set) {
            SCOPED_TRACE(puzzle.source);
            // A single expected element covers both demands: a second solution fails, and so does
            // a different one.
            EXPECT_THAT(firstTwoSolutions(puzzle.file.clues), ElementsAre(puzzle.solution));
            EXPECT_EQ(lettersOf(puzzle.file.picture, ".#rlbymcgnusaope", ColourIndex{0}), puzzle.picture);
        }
    }
}

TEST(ShippedPuzzles, TheAnalysisSolvesEachAndSearchesOnlyInTheLastSet) {
    int number = 0;
    for (const auto& set : shippedSets()) {
        std::vector<std::string> searched;
        for (const Shipped& puzzle : set) {
            SCOPED_TRACE(puzzle.source);
            PuzzleArrays arrays(puzzle.file.clues, ClueAreas::Shown, kCellSize);
            SolverObserver observer;
            const SolveResult result = analyse(arrays, observer);
            EXPECT_EQ(result.outcome, Outcome::Solved);
            // The analysis leaves its result in the arrays it was given.
            EXPECT_EQ(lettersOf<Cell>(arrays.BoardGrid, "#?.", Cell::Black), puzzle.solution);
            if (result.ContradictionCount > 0) searched.push_back(puzzle.source);
        }
        // The number is raised before it is compared, so sets 1 to 4 must have an empty list and
        // set 5 must not.
        EXPECT_EQ(searched.empty(), ++number <= kSetsWithoutSearch)
            << "set " << number << " searches in " << testing::PrintToString(searched);
    }
}

// A set starts with its easiest puzzle and ends with its hardest, and the next set is harder on the whole.
TEST(ShippedPuzzles, EachSetGetsHarderPuzzleByPuzzleAndIsHarderThanTheOneBefore) {
    std::vector<double> before;
    for (const auto& set : shippedSets()) {
        std::vector<double> levels;
        for (const Shipped& puzzle : set) levels.push_back(analysedLevel(puzzle.file.clues));
        SCOPED_TRACE(set.front().source + " and the rest of its set: " + testing::PrintToString(levels));
        // Equal levels in a row are allowed.
        EXPECT_TRUE(std::ranges::is_sorted(levels));
        if (!before.empty()) {
            // Only the hardest and the middle puzzle have to surpass the set before. An easy start
            // may lie below the previous end.
            EXPECT_GT(std::ranges::max(levels), std::ranges::max(before));
            EXPECT_GT(median(levels), median(before));
        }
        before = levels;
    }
}

TEST(ShippedPuzzles, TheSetsRiseInLevelAndNoHintGivesItsAnswerAway) {
    // Kept across all sets, so a hint may not return in a later set either.
    std::set<std::u16string> hints;
    int level = 0;
    for (const auto& set : shippedSets()) {
        ++level;
        for (const Shipped& puzzle : set) {
            SCOPED_TRACE(puzzle.source);
            const PuzzleInfo& info = puzzle.file.info;
            EXPECT_EQ(info.level, level);
            EXPECT_EQ(info.author, u"Tessarandine");
            // An empty answer fails as well, since it is found at position 0 of any hint.
            EXPECT_EQ(info.hint.find(info.answer), std::u16string::npos);
            EXPECT_TRUE(hints.insert(info.hint).second) << "another puzzle has the same hint";
            EXPECT_EQ(puzzle.file.width() % 5, 0);
            EXPECT_EQ(puzzle.file.height() % 5, 0);
        }
    }
    EXPECT_GE(hints.size(), 60u);
}

}  // namespace
}  // namespace tessa
