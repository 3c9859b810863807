// The candidate ranges keep what they walked of a line from one technique to the next. None of it may show: a
// line whose cells or clues the caller has changed gives what a new line gives.
#include <gtest/gtest.h>

#include <random>

#include "tests/engine/lent_line.h"

namespace tessa::test {
namespace {

std::string randomCells(std::mt19937& random, int length) {
    // Mostly undecided, as the lines are that the techniques still have work in.
    static constexpr std::string_view kLetters = "......##x";
    std::string cells;
    for (int p = 0; p < length; ++p) cells += kLetters[random() % kLetters.size()];
    return cells;
}

LineClues randomClues(std::mt19937& random, int count) {
    LineClues clues;
    for (int k = 0; k < count; ++k) clues.push_back(static_cast<Clue>(1 + random() % 8));
    return clues;
}

// A few cells changed in one stretch, as a technique or a probe changes them.
std::string withAStretchChanged(std::mt19937& random, std::string cells) {
    const auto first = random() % cells.size();
    const auto last = std::min(cells.size() - 1, first + random() % 4);
    const std::string letters = ".#x";
    for (auto p = first; p <= last; ++p) cells[p] = letters[random() % letters.size()];
    return cells;
}

// What each technique leaves of the cells, each called on them afresh.
std::vector<std::string> eachTechniqueOn(LentLine& line, const std::string& cells) {
    std::vector<std::string> results;
    for (const Routine technique : kTechniques) {
        line.write(cells);
        line.done = 0;
        line.contradiction = 0;
        results.push_back(line.after(technique));
    }
    return results;
}

TEST(CandidateWalks, ALineThatTheCallerChangesGivesWhatANewLineGives) {
    std::mt19937 random(13);
    for (int round = 0; round < 1000; ++round) {
        const int length = 20 + round % 50;
        const int clueCount = 1 + round % 7;
        const std::string before = randomCells(random, length);
        const LineClues cluesBefore = randomClues(random, clueCount);
        // Every other round the clues change under the same cells, and in the others a stretch of cells.
        const bool changesClues = round % 2 == 0;
        const std::string after = changesClues ? before : withAStretchChanged(random, before);
        const LineClues clues = changesClues ? randomClues(random, clueCount) : cluesBefore;
        SCOPED_TRACE(before + " " + testing::PrintToString(cluesBefore) + " then " + after + " " +
                     testing::PrintToString(clues));

        std::vector<std::string> changed;
        {
            LentLine line(As::Row, before, cluesBefore);
            eachTechniqueOn(line, before);
            line.clues = clues;
            changed = eachTechniqueOn(line, after);
        }
        {
            // A line of another length leaves nothing behind that a line of this one could keep.
            LentLine other(As::Row, std::string(length + 1, '.'), {1});
            eachTechniqueOn(other, other.text());
        }
        LentLine line(As::Row, after, clues);
        EXPECT_EQ(eachTechniqueOn(line, after), changed);
    }
}

}  // namespace
}  // namespace tessa::test
