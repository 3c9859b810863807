// The techniques and the analysis against answers worked out independently of them (cross_check/README.md).
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "solver/driver.h"
#include "tests/engine/lent_line.h"

namespace tessa::test {
namespace {

const std::string kData = TESSA_SOURCE_DIR "/tests/solver/cross_check/";

// A missing file fails the check but still returns an empty list, which the callers' size
// assertions then stop.
std::vector<std::string> linesOf(const std::string& file) {
    std::ifstream in(kData + file);
    EXPECT_TRUE(in) << file;
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Empty fields in the middle are kept, but one after a final separator is lost: "a\t" gives one
// field. The callers therefore check the count before they use an index.
std::vector<std::string> fieldsOf(const std::string& line, char separator) {
    std::vector<std::string> fields;
    std::istringstream in(line);
    for (std::string field; std::getline(in, field, separator);) fields.push_back(field);
    return fields;
}

// Reading stops at the end or at the first thing that is not a number, so an empty text means a
// line without clues.
LineClues cluesFrom(const std::string& text) {
    LineClues clues;
    std::istringstream in(text);
    for (int clue = 0; in >> clue;) clues.push_back(static_cast<Clue>(clue));
    return clues;
}

Routine techniqueNamed(const std::string& name) {
    static const std::map<std::string, Routine> kByName{
        {"MoreHalf", MoreHalf}, {"cYousoSu", cYousoSu},           {"cHashiKara", cHashiKara},
        {"cTwoYou", cTwoYou},   {"cMaxElement", cMaxElement},     {"cMinElement", cMinElement},
        {"cNoMid", cNoMid},     {"cMoreMoreHalf", cMoreMoreHalf},
    };
    // A name that is not in the table throws, so a misspelt record cannot pass unnoticed.
    return kByName.at(name);
}

TEST(CrossCheck, EveryTechniqueCallGivesTheLineOrTheContradictionOnRecord) {
    const std::vector<std::string> rows = linesOf("lines.tsv");
    // One heading and 2000 calls; the loop starts at 1 to pass over the heading.
    ASSERT_EQ(rows.size(), 2001U);
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const std::vector<std::string> field = fieldsOf(rows[i], '\t');
        ASSERT_EQ(field.size(), 5U) << rows[i];
        const auto& [technique, kind, clues, before, after] =
            std::tie(field[0], field[1], field[2], field[3], field[4]);
        SCOPED_TRACE(rows[i]);
        // The line is built afresh for each record, so no call sees cells left by the one before.
        LentLine line(kind == "row" ? As::Row : As::Column, before, cluesFrom(clues));
        EXPECT_EQ(line.after(techniqueNamed(technique)), after);
    }
}

struct Puzzle {
    Clues clues;
    BoardText picture;
};

Puzzle puzzleFrom(const std::string& file) {
    const std::vector<std::string> lines = linesOf(file);
    std::istringstream size(lines.at(0));
    int width = 0;
    int height = 0;
    size >> width >> height;

    const auto tableOf = [&](std::size_t first, int count) {
        std::vector<std::vector<Clue>> clues;
        for (int line = 0; line < count; ++line) {
            clues.push_back(cluesFrom(lines.at(first + line)));
            // The file writes a line without clues as a single 0, whereas the table wants an empty
            // list.
            if (clues.back() == std::vector<Clue>{0}) clues.back().clear();
        }
        return ClueTable::fromLines(clues);
    };
    // The picture leaves its white cells blank.
    BoardText picture(lines.begin() + 1 + height + width, lines.end());
    // A solved board has its white cells marked "x", so the blanks are changed to make the two
    // texts comparable.
    for (std::string& row : picture) std::ranges::replace(row, '.', 'x');
    return {{tableOf(1, height), tableOf(1 + height, width)}, picture};
}

const std::map<std::string, Outcome> kOutcomes{
    {"solved", Outcome::Solved},
    {"undecided", Outcome::Undecided},
    {"contradiction", Outcome::Contradiction},
};

// The level that a player is shown, and how long an author waits, follow from every probe the search makes.
TEST(CrossCheck, EveryPuzzleEndsAfterTheDecisionsAndProbesOnRecord) {
    const std::vector<std::string> rows = linesOf("expected.tsv");
    // One heading and 47 puzzles.
    ASSERT_EQ(rows.size(), 48U);
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const std::vector<std::string> field = fieldsOf(rows[i], '\t');
        ASSERT_EQ(field.size(), 4U) << rows[i];
        SCOPED_TRACE(rows[i]);
        const Puzzle puzzle = puzzleFrom("puzzles/" + field[0] + ".txt");
        PuzzleArrays arrays(puzzle.clues, ClueAreas::Shown, 10);
        SolverObserver observer;
        const SolveResult result = analyse(arrays, observer);

        EXPECT_EQ(std::tie(result.outcome, result.ContradictionCount, result.probes),
                  std::tuple(kOutcomes.at(field[1]), std::stoi(field[2]), std::stoi(field[3])));
        // The picture can be compared only if the file has one and the analysis left no cell open.
        if (result.outcome == Outcome::Solved && !puzzle.picture.empty()) {
            EXPECT_EQ(textOf(arrays.BoardGrid), puzzle.picture);
        }
    }
}

}  // namespace
}  // namespace tessa::test
