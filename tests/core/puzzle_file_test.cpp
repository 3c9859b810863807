/*
 * Saves and loads whole puzzle files through the disk and checks what becomes of the puzzle in
 * hand, which lives in global variables. The fixture writes a puzzle, loads it, takes it into hand
 * and lets time pass; each test then saves a game or a blank puzzle and compares the reloaded file
 * with an expected value. Loading alone must leave the globals as they are, and a failed save must
 * leave the old file readable.
 */
#include "core/puzzle_file.h"

#include "core/puzzle_data.h"
#include "platform/steering.h"
#include "tests/support/board_text.h"
#include "tests/support/full_disk.h"
#include "tests/support/program_test.h"

namespace tessa {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A puzzle that players 1 and 2 have solved is in hand, and has been played for 65 seconds.
class PuzzleInHand : public test::ProgramTest {
protected:
    PuzzleInHand() {
        opened.solvedBy = 0b0011;
        opened.ranking[0] = {u"はなこ", 30'000, u"やった"};
        path = writePuzzle(u"Cat.TQ4", opened);
        takeIntoHand(loadPuzzleFile(path));

        rowMarks.at(1, 0) = Mark::CrossedOut;
        colMarks.at(2, 0) = Mark::Matched;
        // The clock base was read when the members were initialised, before this body ran, so
        // exactly 65,000 ms have passed since.
        platform::steering::advance(65'000);
    }

    bool save(int choice = kKeepSolvedMarks) {
        return WritePuzzleFile(path, SavedGame{board, opened.picture, rowMarks, colMarks, AuthorKind::Typist,
                                               clockBase, choice});
    }

    // Must be declared before the two mark grids, which copy their blank grids from it.
    PuzzleFile opened = test::puzzleOf({"#.#", "##."}, {u"ヒント", u"ねこ", u"作者", u"合言葉", 2, 45'000});
    std::u16string path;
    Grid<Cell> board = test::boardFrom({"#x.", "#.."});
    Grid<Mark> rowMarks = opened.rowMarks;
    Grid<Mark> colMarks = opened.colMarks;
    const platform::Ticks clockBase = platform::ticks();
};

TEST_F(PuzzleInHand, OnlyTakingAPuzzleChangesTheSharedData) {
    PuzzleFile other = test::puzzleOf({"7"}, {.hint = u"A"});
    // The single black cell makes a clue total of 1, and the hint mark counts only when combined
    // with that total.
    other.statusWord = 1 ^ kStatusHinted;
    other = loadPuzzleFile(writePuzzle(u"other.tq4", other));
    EXPECT_EQ(cluesInHand(), opened.clues);
    EXPECT_EQ(gstrAnswer, u"ねこ");
    EXPECT_TRUE(RankingHasEntries());
    EXPECT_FALSE(gblnHintUsed || gblnColorMode);

    takeIntoHand(other);
    EXPECT_EQ(cluesInHand(), other.clues);
    EXPECT_EQ(infoInHand(), other.info);
    EXPECT_EQ(gintSolvedBy, 0);
    EXPECT_FALSE(RankingHasEntries());
    // Colour mode follows the picture taken: the first held just indices 0 and 1, this one holds a
    // 7.
    EXPECT_TRUE(gblnHintUsed && gblnColorMode);
}

TEST_F(PuzzleInHand, AnEntryIsEmptyOnlyByNameAndTimeTogether) {
    for (const RankEntry& entry : {RankEntry{u"未登録", 1000}, RankEntry{u"たろう", 599'999'999}}) {
        setRankingInHand({{{}, {}, entry}});
        EXPECT_TRUE(RankingHasEntries());
    }
}

TEST_F(PuzzleInHand, AGameInProgressIsSavedWithItsBoardMarksAndTime) {
    ASSERT_TRUE(save());

    PuzzleFile expected = opened;
    // The 3 agrees with the cells of the board that are not blank: two black and one crossed out.
    expected.statusWord = 3 ^ kStatusPlain;
    expected.authorKind = AuthorKind::Typist;
    expected.playTime = 65'000;
    expected.board = board;
    expected.rowMarks = rowMarks;
    expected.colMarks = colMarks;
    EXPECT_EQ(loadPuzzleFile(path), expected);
}

TEST_F(PuzzleInHand, ASolvedGameIsSavedWithoutProgressAndWithThePlayersMark) {
    gblnSolved = true;
    // The board, marks and play time stay those of an unplayed puzzle, although the fixture has a
    // half-filled board to offer.
    PuzzleFile expected = opened;
    expected.statusWord = 3 ^ kStatusPlain;
    expected.authorKind = AuthorKind::Typist;

    for (const auto& [choice, mask] :
         {std::pair{3, 0b0111}, {kClearSolvedMarks, 0}, {kKeepSolvedMarks, 0b0011}}) {
        ASSERT_TRUE(save(choice));
        expected.solvedBy = mask;
        EXPECT_EQ(loadPuzzleFile(path), expected) << choice;
    }
}

TEST_F(PuzzleInHand, AnEditorSavesAnUnplayedPuzzleCutToItsSize) {
    Grid<Cell> drawing = test::boardFrom({"#.#", "##."}).resized(kDrawingSide, kDrawingSide);
    Grid<ColourIndex> colours = opened.picture.resized(kDrawingSide, kDrawingSide);
    // Column 3 and row 2 lie just outside the 3 by 2 puzzle, so both spots must be cut away.
    drawing.at(3, 0) = Cell::Black;
    colours.at(0, 2) = 9;
    ASSERT_TRUE(WritePuzzleFile(path, BlankPuzzle{drawing, colours}));

    // The solved marks and the ranking of the opened puzzle are gone, while its texts, level and
    // date stay.
    EXPECT_EQ(loadPuzzleFile(path), test::puzzleOf({"#.#", "##."}, opened.info));
}

TEST_F(PuzzleInHand, APathOfAnotherKindIsRefusedInSilence) {
    path = appFolder.path(u"cat.txt");
    EXPECT_FALSE(save());
    EXPECT_FALSE(platform::isFile(path));
    EXPECT_THAT(messages, IsEmpty());
    EXPECT_FALSE(loadPuzzleSummary(path));
}

TEST_F(PuzzleInHand, AFailedWriteLeavesTheOldFileWhole) {
    const bool saved = [&] {
        // The disk is full only within this lambda, so that the old file can be read back
        // afterwards.
        const test::FullDisk full;
        return save();
    }();
    EXPECT_FALSE(saved);
    EXPECT_THAT(takeMessages(), ElementsAre(u"空き容量が不足しているか、書き込み禁止デバイスです。"));
    EXPECT_EQ(loadPuzzleFile(path), opened);
}

}  // namespace
}  // namespace tessa
