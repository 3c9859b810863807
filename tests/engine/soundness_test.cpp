/*
 * Checks that the techniques never claim more than the clues allow. Short lines are compared with
 * a brute force list of solutions, long random ones with the picture they were made from, and
 * impossible or arbitrary clues must still come to an end. The random generators keep their
 * default seed, so a failing round comes back in the next run.
 */
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "tests/engine/filled_lines.h"
#include "tests/engine/lent_line.h"

namespace tessa::test {
namespace {

// The order of the arguments matters: only a blank on the left matches anything. "#." agrees with
// "#x", but "#x" does not agree with "#.", and lines of different length never agree.
bool agrees(const std::string& line, const std::string& solution) {
    return std::ranges::equal(line, solution,
                              [](char known, char cell) { return known == '.' || known == cell; });
}

// What all the solutions that agree with the line have in common; empty when none agrees.
std::string certainCells(const std::string& line, const std::vector<std::string>& solutions) {
    std::string certain;
    for (const std::string& solution : solutions) {
        if (!agrees(line, solution)) continue;
        // The first solution that fits is taken whole, and later ones blank the places where they
        // differ. For "...", the solutions "##x" and "x##" leave ".#.".
        if (certain.empty()) certain = solution;
        for (std::size_t p = 0; p < certain.size(); ++p) {
            if (certain[p] != solution[p]) certain[p] = '.';
        }
    }
    return certain;
}

TEST(Soundness, NoTechniqueDecidesACellThatBruteForceLeavesOpen) {
    constexpr int kLength = 8;
    std::map<LineClues, std::vector<std::string>> solutionsByClues;
    for (const std::string& solution : allLines(kLength, "#x")) {
        solutionsByClues[cluesOf(solution)].push_back(solution);
    }
    const std::vector<std::string> partialLines = allLines(kLength, "#x.");

    for (const auto& [clues, solutions] : solutionsByClues) {
        if (clues.empty()) continue;
        for (const std::string& before : partialLines) {
            const std::string certain = certainCells(before, solutions);
            // No solution fits this partial line, so there is nothing to compare with.
            if (certain.empty()) continue;
            for (const As kind : {As::Row, As::Column}) {
                LentLine line(kind, before, clues);
                for (const Routine technique : kTechniques) {
                    // The line and its done flag are reset so that each technique is judged alone,
                    // not on what the one before it decided.
                    line.write(before);
                    line.done = 0;
                    // Here the certain cells are on the right, so deciding a place that is blank
                    // in them fails even if some solution has that value.
                    ASSERT_TRUE(agrees(line.after(technique), certain))
                        << before << " " << testing::PrintToString(clues) << " gave " << line.text();
                }
            }
        }
    }
}

// Returns false when the changes outnumber the cells.
bool cycleUntilStuck(LentLine& line) {
    // A cycle that reports a change should have decided at least one cell. A line of 10 can thus
    // change in 10 cycles, and the eleventh must find nothing.
    for (std::size_t cycles = 0; cycles <= line.cells.size(); ++cycles) {
        line.changed = 0;
        for (const Routine technique : kTechniques) technique();
        cShoukyoCheckReturn();
        if (line.changed == 0 || line.contradiction != 0) return true;
    }
    return false;
}

TEST(Soundness, LongLinesAreSolvedTowardsThePictureTheyCameFrom) {
    std::minstd_rand random;
    for (int round = 0; round < 5000; ++round) {
        // The first cell is black, so there is at least one clue. Runs of 1 to 4 cells are then
        // added at the front or the end, which gives 10 to 62 cells.
        std::string solution = "#";
        for (auto length = 10 + random() % 50; solution.size() < length;) {
            solution.insert(random() % 2 * solution.size(), 1 + random() % 4, "#x"[random() % 2]);
        }
        std::string before = solution;
        for (char& letter : before) {
            // About one cell in four stays known.
            if (random() % 4 != 0) letter = '.';
        }

        LentLine line(round % 2 == 0 ? As::Row : As::Column, before, cluesOf(solution));
        ASSERT_TRUE(cycleUntilStuck(line));
        // The picture itself is a solution, so a contradiction would be a false one.
        ASSERT_EQ(line.contradiction, 0) << before << " of " << solution;
        ASSERT_TRUE(agrees(line.text(), solution)) << before << " of " << solution << " gave " << line.text();
    }
}

TEST(Soundness, CluesThatNoLineCanHoldAreAContradiction) {
    // The line has 10 cells. Two fives need 11 with their gap, the large values exceed 16 bits
    // when added, and 3 with -3 adds up to 0. The last case would fit in 9 cells, so it is the 0
    // between two clues that must be refused.
    const LineClues impossible[] = {{11}, {5, 5}, {32767, 32767}, {-1}, {3, -3}, {-32768, 2}, {4, 0, 4}};
    for (const LineClues& clues : impossible) {
        LentLine line(As::Row, "#.........", clues);
        EXPECT_TRUE(cycleUntilStuck(line));
        EXPECT_EQ(line.contradiction, kSet) << testing::PrintToString(clues);
    }
}

// The clues are whatever a caller can lend, and the cells whatever a player can paint.
TEST(Soundness, AnyCellsWithAnyCluesComeToAnEndAndAreNeverDoneWrongly) {
    constexpr Clue kClues[] = {1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 4, 5, 8, 0, 0, -1, 40, 32767};
    std::minstd_rand random;
    for (int round = 0; round < 40000; ++round) {
        LineClues clues(1 + random() % 6);
        for (Clue& clue : clues) clue = kClues[random() % std::size(kClues)];
        std::string before(1 + random() % 24, '.');
        // The divisor runs from 3 to 8, so the share of blank cells varies from a third to three
        // quarters.
        for (char& letter : before) letter = "#x......"[random() % (3 + round % 6)];

        LentLine line(random() % 2 == 0 ? As::Row : As::Column, before, clues);
        line.silent = flag(random() % 2 == 0);
        // A technique chosen at random goes first, so that the usual order is not the only one
        // tried.
        kTechniques[random() % kTechniques.size()]();
        ASSERT_TRUE(cycleUntilStuck(line)) << before << " " << testing::PrintToString(clues);
        // Cells painted beforehand must keep their value, even when they contradict the clues.
        ASSERT_TRUE(agrees(before, line.text())) << before << " became " << line.text();

        while (!clues.empty() && clues.back() == 0) clues.pop_back();
        // Only a line flagged as done has to match its clues exactly. Zeros at the end were
        // dropped above as unused slots, while a 0 further forward is kept.
        if (line.done == 0) continue;
        ASSERT_EQ(cluesOf(line.text()), clues) << before << " became " << line.text();
    }
}

}  // namespace
}  // namespace tessa::test
