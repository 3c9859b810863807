/*
 * Calls the rules of play directly with chosen inputs and compares what they return or show.
 * Several tests run a table of cases through one loop, and the text streamed into an expectation
 * names the case that failed. Where a rule depends on chance or on globals, such as the profile
 * names or the solved flag, the test sets these just before the call.
 */
#include <gmock/gmock.h>

#include "core/puzzle_data.h"
#include "core/settings.h"
#include "engine/tessa32.h"
#include "platform/steering.h"
#include "play/rules/clue_marks.h"
#include "play/rules/puzzle_texts.h"
#include "play/rules/ranking_entry.h"
#include "play/rules/solved_effects.h"
#include "play/rules/window_layout.h"
#include "tests/support/board_text.h"
#include "tests/support/program_test.h"

namespace tessa::test {
namespace {

using platform::Size;
using PlayRules = ProgramTest;

TEST_F(PlayRules, ALineMatchesOnlyWithExactlyItsRuns) {
    const std::pair<std::string, bool> cases[] = {
        {"##x#..", true},  {".##..#", true},  {"##x#.#", false}, {"##....", false},
        {"#.##..", false}, {"###.#.", false}, {"......", false},
    };
    // The clue is 2 1. An x counts as a gap like an empty cell, so ##x#.. matches, while ##x#.#
    // has a third run and ##.... lacks one.
    PuzzleArrays puzzle(puzzleOf({"##.#.."}).clues, ClueAreas::Shown, 20);
    for (const auto& [row, matches] : cases) {
        puzzle.BoardGrid.assign(boardFrom({row}));
        // Neither outcome leaves a slot crossed out, so the first check has to change the marks
        // and returns true in both kinds of case. The second finds nothing left to change and
        // returns false.
        puzzle.RowClueMarks.fill(Mark::CrossedOut);

        EXPECT_TRUE(CheckClueMarks(puzzle, 0, 0)) << row;
        EXPECT_EQ(std::ranges::count(puzzle.RowClueMarks, matches ? Mark::Matched : Mark::None), 2) << row;
        EXPECT_FALSE(CheckClueMarks(puzzle, 0, 0)) << row;
    }
}

TEST_F(PlayRules, TheBoardAgreesOnlyWhenRowsAndColumnsDo) {
    const std::pair<BoardText, bool> cases[] = {
        {{"#x.", ".#."}, true},  {{".#.", "#.."}, true},  // another picture with the same clues
        {{"#..", "#.."}, false}, {{"##.", "..."}, false}, {{"#..", "..#"}, false},
    };
    // The clues are 1 for both rows and 1 / 1 / none for the columns. Twice #.. satisfies the rows
    // but gives the first column a run of 2; ##. above an empty row satisfies only the columns.
    PuzzleArrays puzzle(puzzleOf({"#..", ".#."}).clues, ClueAreas::Shown, 20);
    for (const auto& [rows, agrees] : cases) {
        puzzle.BoardGrid.assign(boardFrom(rows));
        EXPECT_EQ(boardAgreesWithClues(puzzle), agrees) << testing::PrintToString(rows);
    }
}

TEST_F(PlayRules, TheWindowFitsTheBoardAndScrollsWhatTheWorkAreaCutsOff) {
    const struct {
        Size cells, workArea, window, overflow;
    } cases[] = {
        {{12, 12}, {1000, 1000}, {310, 314}, {0, 0}}, {{30, 30}, {615, 674}, {615, 674}, {0, 0}},
        {{30, 30}, {600, 1000}, {600, 690}, {15, 0}}, {{30, 30}, {1000, 600}, {631, 600}, {0, 74}},
        {{30, 30}, {620, 600}, {620, 600}, {11, 90}},  // each bar can make the other necessary
        {{30, 30}, {600, 680}, {600, 680}, {31, 10}},
    };
    for (const auto& each : cases) {
        // With cells of 20, a 30 x 30 board needs 615 x 674 and a scroll bar 16 more. In 600 x 680
        // only the width is short at first, but the bar for it raises the height to 690, 10 too
        // many. The second bar then raises the width to 631, 31 too many.
        const WindowLayout layout = layoutFor(each.cells, 20, {20, 16}, each.workArea);
        EXPECT_EQ(layout.window, each.window) << each.workArea.width << " x " << each.workArea.height;
        EXPECT_EQ(layout.overflow, each.overflow) << each.workArea.width << " x " << each.workArea.height;
    }
    EXPECT_EQ(smallerCellSize(12, 29), std::nullopt);
    EXPECT_EQ(smallerCellSize(12, 30), 10);
}

TEST_F(PlayRules, ATimeTakesThePlaceOfTheFirstEntryThatItBeats) {
    const Ranking ranking{{{u"a", 30'000}, {u"b", 40'000}, {u"c", 50'000}}};
    const std::pair<int, std::optional<int>> cases[] = {
        {29'999, 1}, {30'000, 2}, {40'000, 3}, {45'000, 3}, {50'000, std::nullopt}};
    // Places count from 1. A tie ranks behind the entry already there: 30'000 gives place 2, and
    // 50'000, equal to the last entry, gives none.
    for (const auto& [time, place] : cases) EXPECT_EQ(placeInRanking(ranking, time), place) << time;

    const RankEntry entry{u"new", 1, u"comment"};
    EXPECT_EQ(withEntry(ranking, 1, entry), (Ranking{entry, ranking[0], ranking[1]}));
    EXPECT_EQ(withEntry(ranking, 3, entry), (Ranking{ranking[0], ranking[1], entry}));
}

TEST_F(PlayRules, ANewNameTakesTheFirstFreeProfile) {
    gudtPlayers.Name = {u"a", u"b", u"", u"d"};
    EXPECT_EQ(findOrAddPlayer(u"d"), 4);
    // The gap at index 2 is profile 3, and the name goes into the settings too. That was the last
    // gap, so the next unknown name gets no profile.
    EXPECT_EQ(findOrAddPlayer(u"new"), 3);
    EXPECT_EQ(readSetting(setting::kPlayerName[2]), u"new");
    EXPECT_EQ(findOrAddPlayer(u"fifth"), std::nullopt);
}

TEST_F(PlayRules, TheEffectSuitsTheSizeOfThePuzzle) {
    const struct {
        Size size;
        std::vector<float> chance;
        std::vector<SolvedEffect> effects;
    } cases[] = {
        {{40, 40}, {}, {cRand}},
        {{50, 32}, {0.6F}, {cRand}},
        {{50, 32}, {0.5F}, {CrossLine}},
        {{10, 25}, {0.5F, 0.4F}, {OpenSide}},
        {{25, 10}, {0.5F, 0.4F, 0.4F}, {RectMini}},
        {{10, 25}, {0.5F, 0.3F, 0.5F, 0.6F}, {DownDown}},
        {{10, 25}, {0.5F, 0.3F, 0.5F, 0.5F}, {cDoubleSlide}},
        {{20, 20}, {0.4F}, {cNaname}},
        {{10, 25}, {0.4F}, {cSlide}},
        {{25, 10}, {0.4F}, {cSlideT}},
        {{15, 15}, {0.7F}, {cMove, cSlideT, cSlide}},
        {{15, 15}, {0.65F}, {cNaname}},
        {{15, 10}, {0.65F}, {blinkBoard}},
    };
    for (const auto& each : cases) {
        // The fractions replace the random draws, in order. Rows that differ only in the last one,
        // such as 0.6 and 0.5 for 50 x 32, show that this draw decides; 10 x 25 and 25 x 10 with
        // 0.4 show that the orientation counts.
        platform::steering::queueRandomFractions(each.chance);
        EXPECT_EQ(chooseSolvedEffects(each.size.width, each.size.height), each.effects) << &each - cases;
    }
}

TEST_F(PlayRules, TheCommentTellsTheAnswerOnlyOnceThePuzzleIsSolved) {
    // With neither hint nor level set, the text reports that there is no comment and mentions
    // neither the answer nor the author.
    setInfoInHand({.answer = u"猫", .author = u"私"});
    mnuCom_Click(AuthorKind::Creator);
    setInfoInHand({.hint = u"動物", .answer = u"猫", .author = u"私", .level = 4});
    mnuCom_Click(AuthorKind::Creator);
    gblnSolved = true;
    mnuCom_Click(AuthorKind::Typist);

    ASSERT_EQ(messages.size(), 3U);
    EXPECT_EQ(messages[1].title, u"作成者のコメント");
    EXPECT_EQ(messages[2].title, u"解答：猫");
    EXPECT_THAT(takeMessages(),
                testing::ElementsAre(u"レベル：☆☆☆☆☆   未設定\r\n\r\nコメントは登録されていません。",
                                     u"レベル：★★★★☆   難\r\n\r\nヒント：動物\r\n\r\n作成者：私",
                                     u"レベル：★★★★☆   難\r\n\r\n動物\r\n\r\n入力者：私"));
}

}  // namespace
}  // namespace tessa::test
