// The judge of whether a line leaves anything to decide, against every filling of short lines and against
// tables of where the blocks of long ones can go. The library hides it, so it is built into this test as
// well.
#include "engine/analysis/line_solutions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "tests/engine/filled_lines.h"

namespace tessa::test {
namespace {

using engine::leavesNothingToDecide;
using LineClues = std::vector<Clue>;

// Two bits a cell, as the line memory holds them: '.' none, '#' black, 'x' white, '?' any other value.
std::vector<std::uint64_t> contentsOf(const std::string& cells) {
    std::vector<std::uint64_t> words(cells.size() / 32 + 1);
    for (std::size_t p = 0; p < cells.size(); ++p) {
        const std::uint64_t bits = cells[p] == '#' ? 1 : cells[p] == 'x' ? 2 : cells[p] == '?' ? 3 : 0;
        words[p / 32] |= bits << (p % 32 * 2);
    }
    return words;
}

bool judged(const std::string& cells, const LineClues& clues) {
    return leavesNothingToDecide(contentsOf(cells).data(), static_cast<int>(cells.size()), clues);
}

// Where the blocks can go, counted from each end with a plain table: from(p, j) tells whether cells p on
// can hold blocks j on, and upTo(p, j) whether the cells before p can hold the blocks before j while
// cell p is white.
class Fillings {
public:
    Fillings(const std::string& cells, const LineClues& clues)
        : cells_(cells),
          clues_(clues),
          n_(static_cast<int>(cells.size())),
          k_(static_cast<int>(clues.size())),
          from_(n_ + 2, std::vector<char>(k_ + 1)),
          upTo_(n_ + 1, std::vector<char>(k_ + 1)) {
        for (int p = n_ + 1; p >= 0; --p) {
            for (int j = k_; j >= 0; --j) from_[p][j] = p >= n_ ? j == k_ : fillsFrom(p, j);
        }
        for (int p = 0; p <= n_; ++p) {
            for (int j = 0; j <= k_; ++j) upTo_[p][j] = p == 0 ? j == 0 : fillsUpTo(p, j);
        }
    }

    bool exists() const { return from_[0][0] != 0; }
    bool canBeWhite(int p) const {
        if (cells_[p] == '#') return false;
        for (int j = 0; j <= k_; ++j) {
            if (upTo_[p][j] && from_[p + 1][j]) return true;
        }
        return false;
    }
    bool canBeBlack(int p) const {
        for (int j = 0; j < k_; ++j) {
            for (int start = std::max(0, p - clues_[j] + 1); start <= p; ++start) {
                if (blockFits(start, j) &&
                    (start == 0 ? j == 0 : upTo_[start - 1][j] && cells_[start - 1] != '#') &&
                    from_[start + clues_[j] + 1][j + 1])
                    return true;
            }
        }
        return false;
    }

private:
    // The block's cells need not be white, and the cell after it, if any, need not be black.
    bool blockFits(int start, int j) const {
        const int end = start + clues_[j];
        if (end > n_ || cells_.substr(start, clues_[j]).find('x') != std::string::npos) return false;
        return end == n_ || cells_[end] != '#';
    }
    bool fillsFrom(int p, int j) const {
        if (cells_[p] != '#' && from_[p + 1][j]) return true;
        return j < k_ && blockFits(p, j) && from_[std::min(p + clues_[j] + 1, n_ + 1)][j + 1];
    }
    bool fillsUpTo(int p, int j) const {
        if (cells_[p - 1] != '#' && upTo_[p - 1][j]) return true;
        if (j == 0) return false;
        const int start = p - clues_[j - 1];
        if (start < 0 || !blockFits(start, j - 1)) return false;
        return start == 0 ? j == 1 : cells_[start - 1] != '#' && upTo_[start - 1][j - 1];
    }

    std::string cells_;
    LineClues clues_;
    int n_;
    int k_;
    std::vector<std::vector<char>> from_;
    std::vector<std::vector<char>> upTo_;
};

bool leavesNothingByTables(const std::string& cells, const LineClues& clues) {
    const Fillings fillings(cells, clues);
    if (!fillings.exists() || cells.find('.') == std::string::npos) return false;
    for (int p = 0; p < std::ssize(cells); ++p) {
        if (cells[p] == '.' && (!fillings.canBeWhite(p) || !fillings.canBeBlack(p))) return false;
    }
    return true;
}

TEST(LineSolutions, EveryShortLineIsJudgedAsAllItsFillingsShow) {
    int open = 0;
    for (int length = 1; length <= 8; ++length) {
        std::map<LineClues, std::vector<std::string>> fillingsByClues;
        for (const std::string& filling : allLines(length, "#x"))
            fillingsByClues[cluesOf(filling)].push_back(filling);
        const std::vector<std::string> partialLines = allLines(length, "#x.");
        for (const auto& [clues, fillings] : fillingsByClues) {
            if (clues.empty()) continue;
            for (const std::string& cells : partialLines) {
                // Open when some filling agrees, there is a blank cell, and the agreeing fillings differ in
                // each.
                std::string black(cells.size(), '.');
                std::string white(cells.size(), '.');
                bool agrees = false;
                for (const std::string& filling : fillings) {
                    if (!std::ranges::equal(cells, filling,
                                            [](char c, char f) { return c == '.' || c == f; }))
                        continue;
                    agrees = true;
                    for (std::size_t p = 0; p < cells.size(); ++p)
                        (filling[p] == '#' ? black : white)[p] = 'y';
                }
                bool expected = agrees && cells.find('.') != std::string::npos;
                for (std::size_t p = 0; p < cells.size(); ++p) {
                    if (cells[p] == '.' && (black[p] != 'y' || white[p] != 'y')) expected = false;
                }
                open += expected ? 1 : 0;
                ASSERT_EQ(judged(cells, clues), expected) << cells << " " << testing::PrintToString(clues);
            }
        }
    }
    EXPECT_GT(open, 1000);
}

// Long lines take two or four words of positions; their lengths cross each word's end.
TEST(LineSolutions, LongLinesAreJudgedAsTheTablesOfTheirBlocksJudgeThem) {
    std::mt19937 random(7);
    const int lengths[] = {61, 62, 63, 64, 65, 90, 125, 126, 127, 128, 129, 200, 253, 254};
    int open = 0;
    int closed = 0;
    for (int round = 0; round < 700; ++round) {
        const int length = lengths[round % std::size(lengths)];
        // A filling of short blocks, of which a few cells are shown: mostly lines that leave nothing to
        // decide, and some that do.
        std::string filling;
        while (std::ssize(filling) < length) {
            filling += std::string(1 + random() % 4, '#');
            filling += std::string(1 + random() % (2 + round % 5), 'x');
        }
        filling.resize(length);
        std::string cells = filling;
        const unsigned shown = round % 5;
        for (char& cell : cells) {
            if (random() % 16 >= shown) cell = '.';
        }
        // Now and then a cell that no filling agrees with.
        if (round % 9 == 0) cells[random() % length] = filling[0] == '#' ? 'x' : '#';

        const LineClues clues = cluesOf(filling);
        const bool expected = leavesNothingByTables(cells, clues);
        (expected ? open : closed) += 1;
        ASSERT_EQ(judged(cells, clues), expected) << cells << " " << testing::PrintToString(clues);
    }
    EXPECT_GT(open, 200);
    EXPECT_GT(closed, 200);
}

TEST(LineSolutions, LinesThatItDoesNotJudgeAreAnsweredNo) {
    struct Case {
        std::string cells;
        LineClues clues;
    };
    const Case cases[] = {
        {"....", {1}},                 // open, as a check on the rest
        {"..?.", {1}},                 // a cell of another value
        {"....", {}},                  // no clue: every cell is white
        {"....", {1, 0, 1}},           // a clue of 0 between others
        {"....", {-1}},                // a negative clue
        {"....", {5}},                 // a clue longer than the line
        {"....", {2, 2}},              // clues that need more cells than there are
        {"#x#x", {1, 1}},              // no blank cell
        {"#..x", {3}},                 // no filling
        {std::string(255, '.'), {1}},  // longer than judged
    };
    for (const Case& line : cases) {
        EXPECT_EQ(judged(line.cells, line.clues), &line == &cases[0]) << line.cells;
    }
}

}  // namespace
}  // namespace tessa::test
