/*
 * Lends one line of cells and clues at a time to a solving technique and compares the text of the
 * line afterwards with what is expected. In that text '#' is a black cell, 'x' a white one and '.'
 * an undecided one, and kContradiction takes the place of the text when the clues cannot be met.
 * Tables of cases go through expectInRowsAndColumns, while the later tests keep one LentLine and
 * rewrite its cells, clues and flags between calls. The techniques take no arguments, so a
 * LentLine has to be set up before one is called, and the result is read back from it.
 */
#include <gtest/gtest.h>

#include "tests/engine/lent_line.h"

namespace tessa::test {
namespace {

// The texts before and after have one character for each cell, unless after is kContradiction.
struct Case {
    Routine routine;
    std::string before;
    LineClues clues;
    std::string after;
};

void expectInRowsAndColumns(const std::vector<Case>& cases) {
    for (const auto& [routine, before, clues, after] : cases) {
        for (const As kind : {As::Row, As::Column}) {
            // Each direction gets a fresh line, so the column does not start from cells that the
            // row has already decided.
            LentLine line(kind, before, clues);
            SCOPED_TRACE(before + " " + testing::PrintToString(clues));
            EXPECT_EQ(line.after(routine), after);
            // With a contradiction there is no resulting text to compare with the old one, so the
            // changed flag is not judged.
            if (after == kContradiction) continue;
            EXPECT_EQ(line.changed, flag(after != before));
        }
    }
}

// Hints and levels depend on what each technique leaves undecided as much as on what it decides.
TEST(Techniques, EachDecidesExactlyItsOwnCells) {
    // In the first case a clue of 8 in ten cells covers cells 0 to 7 at its leftmost and 2 to 9 at
    // its rightmost, so 2 to 7 are black either way. The clues 4, 4 and 1 need 4 + 1 + 4 + 1 + 1 =
    // 11 cells and contradict a line of ten. Where the text stays the same, the case pins down
    // that the technique holds back.
    expectInRowsAndColumns({
        // Packing the clues both ways.
        {MoreHalf, "..........", {8}, "..######.."},
        {MoreHalf, "..........", {3, 5}, ".##..####."},
        {MoreHalf, "..x..x....", {3}, "..x..x.##."},
        {MoreHalf, "..........", {4, 4, 1}, kContradiction},
        // One group of black cells for each clue.
        {cYousoSu, "....#.....", {3}, "xx..#..xxx"},
        {cYousoSu, "x.#..#....", {3, 2}, "x###.#.xxx"},
        {cYousoSu, "..#....#..", {2, 2}, "x.#.xx.#.x"},
        {cYousoSu, ".#...#....#.", {2, 1, 3}, ".#.xx#xx.##."},
        {cYousoSu, "...#.#....", {3}, "xxx###xxxx"},
        {cYousoSu, "..#.......", {4}, "..##..xxxx"},
        {cYousoSu, "..#.##..#.#.", {1, 1, 2, 2, 2}, "..#x##x##.#."},
        {cYousoSu, "........##......#.###.", {1, 1, 2, 9}, "........##xx.########."},
        {cYousoSu, "..#.......", {1, 3}, "..#......."},
        {cYousoSu, ".#..#...#.", {1, 2}, kContradiction},
        // Runs near the ends.
        {cHashiKara, "....#.....", {3}, "xx..#....."},
        {cHashiKara, "....#...#.", {1, 3}, "xxxx#...#."},
        {cHashiKara, ".#.......#", {3, 3}, ".#..xxx###"},
        {cHashiKara, "......#...", {2, 3}, "......#..x"},
        {cHashiKara, "..#.......", {2, 3}, "x.#......."},
        {cHashiKara, "x..#......", {3, 2}, "x..#......"},
        {cHashiKara, "..x#......", {2, 1}, "..x#......"},
        // The two outermost clues.
        {cTwoYou, "..#...x...", {1, 3}, ".x#..xx..."},
        {cTwoYou, ".......#..", {3, 1}, ".......#x."},
        {cTwoYou, ".#..#.....", {2, 3}, ".#..##...."},
        {cTwoYou, "....##x#..", {1, 4, 3}, "..####x#.."},
        {cTwoYou, "..#.##.", {3, 3}, "###.###"},
        {cTwoYou, "..#.......", {1}, "..#......."},
        // The longest owner.
        {cMaxElement, "...##.....", {2, 1}, "..x##x...."},
        {cMaxElement, ".##.#.....", {3, 1}, ".##x#x...."},
        {cMaxElement, ".#.#......", {1, 1}, "x#x#x....."},
        {cMaxElement, ".#.##.....", {2, 4}, ".#x##....."},
        {cMaxElement, "...###....", {2, 1}, kContradiction},
        // The shortest owner.
        {cMinElement, "x.#.......", {4}, "x.###....."},
        {cMinElement, ".......#.x", {4}, ".....###.x"},
        {cMinElement, "...x#.....", {3, 3}, "...x###..."},
        {cMinElement, "x.#....#.x", {3, 3}, "x.##..##.x"},
        // Gaps that are too short.
        {cNoMid, "..x..x....", {3}, "xxxxxx...."},
        {cNoMid, ".x..x.....", {2, 3}, "xx..x....."},
        {cNoMid, "..x.x.....", {2, 2}, "..xxx....."},
        {cNoMid, "x..x..#...", {3, 2}, "xxxx..#..."},
        {cNoMid, "..x#.x....", {2}, ".xx#.x...x"},
        {cNoMid, ".....x..x.", {3, 3}, kContradiction},
        // A run with a single owner.
        {cMoreMoreHalf, "......###...........", {4, 3, 7}, ".###..###....####..."},
        {cMoreMoreHalf, "....###.....", {4, 3}, "xxx.###....."},
        {cMoreMoreHalf, ".....###....", {3, 4}, ".....###.xxx"},
        {cMoreMoreHalf, "..##.x..........", {2, 4, 3}, "xx##xx.........."},
    });
}

TEST(Techniques, AllOfThemAnchorTheEndsAndFinishALine) {
    for (const Routine technique : kTechniques) {
        // These results are common to all techniques, so a change to one of them must keep them. A
        // black first cell starts the first clue: with 2 and 3, "#" grows to "##x". The
        // contradictions need no full line: in "x#.x" the two cells between the white ones cannot
        // hold a 3.
        expectInRowsAndColumns({
            {technique, "#.........", {2, 3}, "##x......."},
            {technique, "..........#x", {1, 3}, ".......x###x"},
            {technique, "#........#", {2, 1}, "##xxxxxxx#"},
            {technique, ".x#x", {1}, "xx#x"},
            {technique, "#x.x#", {1, 1, 1}, "#x#x#"},
            {technique, ".", {1}, "#"},
            {technique, "x#.x......", {3, 1}, kContradiction},
            {technique, "###..", {2}, kContradiction},
            {technique, "#x##.", {2, 1}, kContradiction},
        });
    }
}

TEST(Techniques, OnlyALineThatMatchesItsCluesIsDoneAndThenItIsLeftAlone) {
    LentLine line(As::Row, "#x##.", {2, 1});
    // The closed block of 1 at the start does not fit the clue 2, so the line must not count as
    // done although only one cell is undecided.
    MoreHalf();
    EXPECT_EQ(line.done, 0);

    // The flag from the first call is cleared so that the next verdict comes from the new cells
    // alone.
    line.contradiction = 0;
    line.write("##x#.");
    EXPECT_EQ(line.after(MoreHalf), "##x#x");
    EXPECT_EQ(line.done, kSet);

    // Five black cells do not fit 2 and 1, but the done flag is still set from the call before, so
    // the technique neither changes nor contradicts them.
    line.write("#####");
    EXPECT_EQ(line.after(MoreHalf), "#####");
}

// The two directions give different answers here, so the cases cannot go through
// expectInRowsAndColumns. In the first pair cell 7 is a gap of one cell between white ones: the
// column makes it black and the row leaves it undecided.
TEST(Techniques, OnlyAColumnOverlapsAPartOfOneCell) {
    EXPECT_EQ(LentLine(As::Row, "...x#.x.x", {1, 2, 1}).after(cMoreMoreHalf), "...x##x.x");
    EXPECT_EQ(LentLine(As::Column, "...x#.x.x", {1, 2, 1}).after(cMoreMoreHalf), "...x##x#x");
    EXPECT_EQ(LentLine(As::Row, "x..#x..#x.....", {1, 1, 2, 4}).after(cMoreMoreHalf), "x.x#x..#x.....");
    EXPECT_EQ(LentLine(As::Column, "x..#x..#x.....", {1, 1, 2, 4}).after(cMoreMoreHalf), "x#x#xx.#x.....");
}

TEST(Techniques, ALineMayHaveHundredsOfCellsAndDozensOfClues) {
    // Only the long clue can own the run, which leaves the forty clues after it no room to move.
    LineClues clues(40, 3);
    clues.push_back(150);
    clues.insert(clues.end(), 40, 2);
    const std::string head = std::string(300, '.') + "x";
    std::string tail = "x";
    // Forty groups of "##x" follow one white cell, and the white cell after the last group is
    // dropped because the line ends there. That makes 1 + 120 - 1 = 120 cells.
    for (int i = 0; i < 40; ++i) tail += "##x";
    tail.pop_back();

    // To the right of the run only the 50 cells it still lacks and the 120 of the tail are open,
    // which is exactly what the 150 and the forty 2s need. The forty 3s on the left need 159 of
    // their 300 cells, so nothing is decided there.
    const std::string before = head + std::string(100, '#') + std::string(50 + tail.size(), '.');
    expectInRowsAndColumns({{cMoreMoreHalf, before, clues, head + std::string(150, '#') + tail}});
}

TEST(Techniques, TheCheckAfterAProbeComparesTheClosedBlocksAtBothEnds) {
    // No case here changes a cell. In "##.......#" the runs are not closed by a white cell and so
    // are not compared, although 2 is more than the clue 1. From the right end a trailing clue of
    // 0 is passed over: "#x##" then gives 2 and 1, which fits 3, 1, 2, 0 but not 3, 2, 2, 0. Three
    // closed blocks are too many for two clues.
    expectInRowsAndColumns({
        {cShoukyoCheckReturn, "#x##x.....", {1, 2, 3}, "#x##x....."},
        {cShoukyoCheckReturn, "##.......#", {1, 3}, "##.......#"},
        {cShoukyoCheckReturn, "#x##x.....", {2, 2}, kContradiction},
        {cShoukyoCheckReturn, ".....x#x##", {3, 2, 2, 0}, kContradiction},
        {cShoukyoCheckReturn, ".....x#x##", {3, 1, 2, 0}, ".....x#x##"},
        {cShoukyoCheckReturn, "#x#x#x....", {1, 1}, kContradiction},
    });
}

TEST(Techniques, WhatFoundNothingIsTriedAgainWhenTheCallerChangesTheCellsOrTheClues) {
    for (const Flag silent : {flag(true), flag(false)}) {
        LentLine line(As::Column, "..........", {4});
        line.silent = silent;
        EXPECT_EQ(line.after(MoreHalf), "..........");

        // The second round returns to cells that were already tried, so a result remembered from
        // the first round would show. With three white cells a 4 lies on 3 to 6 or on 6 to 9,
        // which makes cell 6 black; on the empty line the two ends do not overlap.
        for (int round = 0; round < 2; ++round) {
            line.write("xxx.......");
            EXPECT_EQ(line.after(MoreHalf), "xxx...#...");
            line.write("..........");
            EXPECT_EQ(line.after(MoreHalf), "..........");
        }
        // Only the clue changes here while the cells stay as they were, and that alone must lead
        // to a new attempt. A 6 covers 0 to 5 or 4 to 9, so 4 and 5 become black.
        line.clues[0] = 6;
        EXPECT_EQ(line.after(MoreHalf), "....##....");
    }
}

TEST(Techniques, ALineThatChangesNoCellIsStillContradictedOrDoneEveryTime) {
    LentLine line(As::Row, "...", {2});
    for (int round = 0; round < 2; ++round) {
        line.contradiction = 0;
        // No cell is undecided, so the technique has nothing to write, yet two separate black
        // cells can never form one run of 2. The second round must report that again.
        line.write("#x#");
        EXPECT_EQ(line.after(cNoMid), kContradiction);
    }
    line.contradiction = 0;
    for (int round = 0; round < 2; ++round) {
        // A line marked as done is left alone, so the flag has to be cleared before the line can
        // be found done a second time.
        line.done = 0;
        line.write("##x");
        cNoMid();
        EXPECT_EQ(line.done, kSet);
    }
}

// A cell that holds none of the three values ('?') bounds a run on that side as a white cell does, both for
// the growth from a wall and for the run that is nearest to one.
TEST(Techniques, ACellOfAnotherValueIsAWallToTheRunsBesideIt) {
    struct Case {
        Routine technique;
        const char* before;
        LineClues clues;
        const char* after;
    };
    const Case cases[] = {
        {cMinElement, "..#?x.", {3}, ".##?x."},
        {cMoreMoreHalf, "#..?#.", {1, 2}, "#xx?#."},
        {cMoreMoreHalf, ".#?#.?#.", {4, 1}, ".#?#.?#x"},
    };
    for (const Case& each : cases) {
        // The value 2 lies outside the three cell values, which run from -1 to 1.
        constexpr auto kOtherValue = static_cast<Cell>(2);
        LentLine line(As::Row, each.before, each.clues);
        for (std::size_t p = 0; p < line.cells.size(); ++p) {
            // The text builds the line first and the marked cells are overwritten afterwards. The
            // expected text still holds '?', so the technique must leave such a cell as it is.
            if (each.before[p] == '?') line.cells[p] = kOtherValue;
        }
        EXPECT_EQ(line.after(each.technique), each.after) << each.before;
    }
}

}  // namespace
}  // namespace tessa::test
