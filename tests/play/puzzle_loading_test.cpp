/*
 * Brings puzzles and sets into the play screen through the start file, the open dialog, a drop,
 * the chooser and the next and previous keys, and checks which game, path and settings remain.
 * Dropped or chosen files are loaded later, on the clock, so those tests wait before they look.
 * Questions take their replies from a list filled beforehand, and the recorded messages show both
 * which questions came and in what order.
 */
#include <sys/stat.h>

#include "core/app_state.h"
#include "core/music.h"
#include "core/puzzle_data.h"
#include "core/questions.h"
#include "core/set_file.h"
#include "platform/steering.h"
#include "platform/unicode.h"
#include "play/dialogs/chooser.h"
#include "tests/play/play_screen_fixture.h"
#include "tests/support/modal.h"

namespace tessa::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PuzzleLoading : public PlayScreenTest {
protected:
    std::u16string writeThreePuzzles(int current) const {
        // The three pictures are the same, but the screen's title shows the hint, so it tells
        // which puzzle is open. The current number counts from 1.
        return writeSet(u"Abc", u"三つ",
                        {puzzleOf(kSmallPicture, {.hint = u"一"}), puzzleOf(kSmallPicture, {.hint = u"二"}),
                         puzzleOf(kSmallPicture, {.hint = u"三"})},
                        current);
    }

    void openByDialog(const std::u16string& path) {
        // The file is chosen in advance, since the dialog opens and closes within the key press.
        answerFileDialog(path);
        type(Qt::Key_N, Qt::ControlModifier);
    }
};

TEST_F(PuzzleLoading, ASavedGameGoesOnWhereItWasLeft) {
    const std::u16string path = play(puzzleOf(kSmallPicture, {.hint = u"ヒント"}));
    EXPECT_EQ(hand->title(), u"ヒント");
    EXPECT_EQ(glngMusicScene, Scene::Play);
    paint({"##.#"});
    wait(65'000);
    EXPECT_THAT(platform::steering::playedSystemSounds(), ElementsAre(platform::SystemSound::Information));

    // No reply was queued, and the save question still leads to a save: the reopened file below
    // brings back the cells, the marks and the time of 65 seconds, shown as 1'05.
    hand->runCommand(Item::BackToTitle);
    EXPECT_THAT(takeMessages(), ElementsAre(u"パズルは変更されています。\r\r変更を保存しますか？",
                                            u"メインメニューへ戻ります。"));
    EXPECT_FALSE(playing() || gblnMiniOpen || gblnPlayToolbarOpen);
    EXPECT_EQ(picMain().size(), QSize(480, 360));

    openByDialog(path);
    EXPECT_EQ(board()[0], "##.#");
    EXPECT_EQ(rowMarks(0), "vv");
    EXPECT_EQ(picStatus().clock(), u"1'05");
    EXPECT_EQ(readSetting(setting::kFileMain), path);
}

TEST_F(PuzzleLoading, TheBestTimeIsToldUnlessShiftIsHeld) {
    PuzzleFile puzzle = puzzleOf(kSmallPicture);
    // 125'900 milliseconds are 2 minutes and 5.9 seconds; the fraction is cut off, not rounded up.
    puzzle.ranking[0] = {u"花子", 125'900};
    play(puzzle);
    EXPECT_THAT(takeMessages(), ElementsAre(u"ランキング１位：花子\r所要時間： 2分 5秒"));

    // The same puzzle with the same ranking is opened again, so only the shift key can account for
    // the silence.
    platform::steering::setShiftDown(true);
    play(puzzle);
    EXPECT_THAT(takeMessages(), IsEmpty());
}

TEST_F(PuzzleLoading, ARefusedFileLeavesTheGameAndItsPathAlone) {
    platform::Bytes noColumns = encodePuzzle(puzzleOf(kSmallPicture));
    noColumns[6] = 0;
    const std::pair<std::u16string, std::u16string> cases[] = {
        {writeFile(u"a.mo4", {}), u"マウスでお絵描き入力によるファイルは起動時に選択できません。"},
        {writeFile(u"a.txt", {}), u"利用可能なファイル形式ではありません。"},
        {writeFile(u"a.tq4", noColumns), u"不正なファイルです。"},
    };
    const std::u16string path = play();
    paint({"#"});
    // Starting a puzzle would clear this flag, so finding it still set shows that the running game
    // was not touched.
    gblnHintUsed = true;
    for (const auto& [refused, message] : cases) {
        open(refused);
        // The refusal is the only message: although the board has changed, no save question comes
        // before it.
        EXPECT_THAT(takeMessages(), ElementsAre(message));
        EXPECT_EQ(gstrPuzzlePath, path);
        EXPECT_EQ(board()[0], "#...");
        EXPECT_TRUE(gblnHintUsed);
    }
}

TEST_F(PuzzleLoading, APuzzleTooLargeToPlayIsRefusedByEveryWayInAndChangesNothing) {
    PuzzleFile manySlots = puzzleOf(kSmallPicture);
    // One slot above the limit, with the size of the picture unchanged. The marks are given the
    // same shape as the clues.
    manySlots.clues.columns = manySlots.clues.columns.reshaped(4, kMostPlayedSlots + 1);
    manySlots.colMarks = {4, kMostPlayedSlots + 1};
    const std::u16string set = writeSet(
        u"Abc", u"三つ",
        {puzzleOf(kSmallPicture, {.hint = u"一"}), puzzleOf(stripes(kLongestPlayedLine + 1, 2)), manySlots});
    const std::u16string wide = appFolder.path(u"パズル/Abc/Abc002.tq4");
    const std::u16string tall = writePuzzle(u"tall.tq4", puzzleOf(stripes(2, kLongestPlayedLine + 1)));
    // Kept to show that a refused puzzle does not even alter the current number stored in the set.
    const platform::Bytes setBefore = platform::readFile(set);
    const std::u16string refusal =
        u"パズルが大きすぎるため、開くことができません。\r\r遊べるのは縦横255マスまで、要素数128までのパズル"
        u"です。";

    open(set);
    const std::u16string path = gstrPuzzlePath;
    paint({"#"});
    // Each way in that asks to save the changes first is answered No.
    const auto expectRefused = [&](const char* way, std::u16string_view question = {}) {
        SCOPED_TRACE(way);
        std::vector<std::u16string> expected{refusal};
        if (!question.empty()) expected.emplace(expected.begin(), question);
        EXPECT_EQ(takeMessages(), expected);
        ASSERT_TRUE(playing());
        EXPECT_EQ(hand->title(), u"一");
        EXPECT_EQ(board()[0], "#...");
        EXPECT_TRUE(hand->game().mblnModified);
        EXPECT_EQ(gstrPuzzlePath, path);
        EXPECT_EQ(glngSetCurrent, 1);
        EXPECT_EQ(platform::readFile(set), setBefore);
        EXPECT_EQ(readSetting(setting::kFileMain), u"");
    };

    // The second puzzle of the set is one column too wide. It is turned down before the save
    // question, so no reply is queued.
    type(Qt::Key_F7);
    expectRefused("next, before the save question");

    answers = {Answer::No};
    openByDialog(tall);
    expectRefused("the open dialog", kSaveChangesQuestion);

    answers = {Answer::No};
    // The drop itself is accepted, since the file exists and has the right kind of name; its size
    // is found out only when the loader runs.
    ASSERT_TRUE(drop({wide}));
    wait(200);
    expectRefused("a drop", kSaveChangesQuestion);

    open(appFolder.path(u"パズル/Abc/Abc003.tq4"));
    expectRefused("the command line, with too many slots");

    answers = {Answer::No};
    whenModal<fView>([](fView& chooser) {
        // The chooser starts at the puzzle in play, so one step leads to the one that is too wide.
        // OK is refused there and the chooser has to be cancelled, or it would stay open.
        click(chooser, "cmdNext");
        click(chooser, "cmdOk");
        EXPECT_TRUE(chooser.isVisible()) << "the chooser stays for another choice";
        click(chooser, "cmdCancel");
    });
    type(Qt::Key_M, Qt::ControlModifier);
    wait(200);
    expectRefused("the chooser", u"現在のパズルを保存します。");
}

TEST_F(PuzzleLoading, ADamagedFileEndsOnTheTitleScreen) {
    PuzzleFile unequal = puzzleOf(kSmallPicture);
    // The first row's clue 2 1 becomes 2 2, so the rows add up to 8 black cells and the columns
    // still to 7.
    unequal.clues.rows.at(1, 0) = 2;
    const std::pair<std::u16string, std::u16string> cases[] = {
        {writePuzzle(u"sums.tq4", unequal), u"縦と横の合計が違う不正なファイルです。"},
        {writeFile(u"magic.TQ4", platform::Bytes(200, 1)), u"エラー番号  50"},
        {appFolder.write(u"header.tg4", "no set"), u"エラー番号  50"},
        {appFolder.path(u"missing.tq4"), u"エラー番号  53"},
        {appFolder.makeFolder(u"folder.tq4"),
         u"エラー番号  70\r\rファイルを読み込むことができませんでした。"},
        {appFolder.path(u"pipe.tg4"), u"エラー番号  70\r\rファイルを読み込むことができませんでした。"},
    };
    // Opening a pipe for reading normally blocks until something writes to it, so a loader that
    // simply opened this path would hang the test. It has to be turned down like the folder.
    mkfifo(platform::toFileName(appFolder.path(u"pipe.tg4")).c_str(), S_IRWXU);
    for (const auto& [damaged, message] : cases) {
        // Each case starts from a running game, to show that, unlike a refused file, a damaged one
        // ends the game and clears the path.
        play();
        open(damaged);
        ASSERT_EQ(messages.size(), 1U);
        EXPECT_NE(takeMessages().front().find(message), std::u16string::npos);
        EXPECT_FALSE(playing());
        EXPECT_EQ(gstrPuzzlePath, u"");
    }
}

TEST_F(PuzzleLoading, OnlyOneExistingPuzzleOrSetCanBeDropped) {
    const std::u16string puzzle = writePuzzle(u"Dropped.TQ4", puzzleOf(kSmallPicture));
    // Two paths are turned down even though each would be accepted alone.
    EXPECT_FALSE(drop({puzzle, puzzle}));
    EXPECT_FALSE(drop({writeFile(u"a.mo4", {})}));
    EXPECT_FALSE(drop({appFolder.path(u"missing.tq4")}));

    EXPECT_TRUE(drop({puzzle}));
    wait(200);
    EXPECT_EQ(gstrPuzzlePath, puzzle);

    // The byte E9 is not valid UTF-8 here, so the path works only if the conversion to the
    // internal string and back keeps it.
    const std::u16string notUtf8 =
        writePuzzle(platform::fromFileName("caf\xE9.tq4"), puzzleOf(kSmallPicture));
    EXPECT_TRUE(drop({notUtf8}));
    wait(200);
    EXPECT_EQ(gstrPuzzlePath, notUtf8);
    EXPECT_TRUE(playing());
}

TEST_F(PuzzleLoading, UntilTheLoaderHasRunASaveGoesToTheOldFile) {
    const PuzzleFile other = puzzleOf(stripes(5, 5));
    const std::u16string otherPath = writePuzzle(u"other.tq4", other);
    const std::u16string path = play();
    // The file is accepted but not loaded: the clock has not moved, so painting and saving still
    // belong to the puzzle in play.
    ASSERT_TRUE(drop({otherPath}));

    paint({"#"});
    type(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(textOf(loadPuzzleFile(path).board)[0], "#...");
    EXPECT_EQ(loadPuzzleFile(otherPath), other);

    // Even with the loader long overdue, a message on the screen holds it back. The Home key
    // raises such a message, and the load follows once it is gone.
    whileMessageIsUp = [&] {
        platform::steering::advance(1000);
        EXPECT_EQ(gstrPuzzlePath, path) << "the loader ran under a dialog";
    };
    type(Qt::Key_Home);
    wait(200);
    EXPECT_EQ(gstrPuzzlePath, otherPath);
}

TEST_F(PuzzleLoading, CancelOrAFailedSaveStopsEveryWayOutOfAChangedPuzzle) {
    open(writeThreePuzzles(2));
    paint({"#"});
    // A Yes now leads to a save that fails. That gives two messages, the question and the failure,
    // against one for Cancel, and in both cases the game stays.
    appFolder.makeReadOnly(u"パズル/Abc/Abc002.tq4");

    for (const Item item : {Item::Open, Item::QuickStart, Item::ChoosePuzzle, Item::NextPuzzle,
                            Item::BackToTitle, Item::Exit}) {
        for (const Answer answer : {Answer::Cancel, Answer::Yes}) {
            answers = {answer};
            hand->runCommand(item);
            EXPECT_EQ(takeMessages().size(), answer == Answer::Yes ? 2U : 1U);
            ASSERT_TRUE(playing());
            EXPECT_EQ(board()[0], "#...");
        }
    }
    // The save question comes first, so Exit never gets as far as asking whether to leave.
    EXPECT_EQ(shell.exitQuestions, 0);
}

TEST_F(PuzzleLoading, NextAndPreviousStayWithinTheSetAndAreRemembered) {
    const std::u16string set = writeThreePuzzles(2);
    open(set);
    EXPECT_EQ(hand->title(), u"二");

    // The first press goes from 2 to 3; the second has nowhere to go and changes nothing.
    // Likewise, the last of the three steps back below stays at 1.
    type(Qt::Key_F7);
    type(Qt::Key_F7);
    EXPECT_EQ(hand->title(), u"三");
    EXPECT_EQ(loadSetFile(set).current, 3);
    EXPECT_TRUE(gintToolIconOff[kNextIcon]);

    for (int step = 0; step < 3; ++step) type(Qt::Key_F6);
    EXPECT_EQ(hand->title(), u"一");
    EXPECT_TRUE(gintToolIconOff[kPreviousIcon]);
    EXPECT_FALSE(gintToolIconOff[kNextIcon]);

    play();
    EXPECT_FALSE(enabled(Item::NextPuzzle) || enabled(Item::ChoosePuzzle));
    EXPECT_THAT(messages, IsEmpty());
}

TEST_F(PuzzleLoading, NextFindsASetWhoseExtensionIsInCapitals) {
    const std::u16string usual = writeThreePuzzles(1);
    const std::u16string set = writeFile(u"パズル/Abc/Abc###.TG4", platform::readFile(usual));
    // Only the name in capitals is left. This needs a file system that tells upper and lower case
    // apart; otherwise both names would mean the same file.
    platform::removeFile(usual);
    open(set);
    type(Qt::Key_F7);
    EXPECT_EQ(hand->title(), u"二");
}

TEST_F(PuzzleLoading, ThePuzzleBehindAMissingOneStartsFreeOfTheTitlesButtons) {
    open(writeThreePuzzles(1));
    platform::removeFile(appFolder.path(u"パズル/Abc/Abc002.tq4"));
    type(Qt::Key_F7);
    EXPECT_FALSE(playing());

    // The failed load has still moved the position in the set, so the next step reaches the third
    // puzzle and not the missing second again.
    type(Qt::Key_F7);
    EXPECT_EQ(hand->title(), u"三");
    clickAt({260, 300});  // where the title screen has its exit button
    EXPECT_EQ(shell.exitQuestions, 0);
}

TEST_F(PuzzleLoading, ThePlayButtonLeadsThroughTheChooserToAPuzzle) {
    clickAt({70, 300});
    EXPECT_THAT(takeMessages(), ElementsAre(u"パズルフォルダが見つかりません。"));

    writeThreePuzzles(2);
    const auto select = [](fView& chooser) { click(chooser, "cmdOk"); };
    // From the title screen it takes two confirmations to reach a puzzle. With a puzzle in play,
    // as further down, one is enough.
    whenModal<fView>([&](fView& chooser) {
        select(chooser);
        select(chooser);
    });
    clickAt({70, 300});
    wait(200);
    ASSERT_EQ(hand->title(), u"二");

    paint({"#"});
    // Declining to save does not discard the painted cell, because the puzzle chosen is the one
    // already open.
    answers = {Answer::No};
    whenModal<fView>(select);
    type(Qt::Key_M, Qt::ControlModifier);
    wait(200);
    EXPECT_EQ(board()[0], "#...") << "choosing the puzzle on the board changes nothing";
}

}  // namespace
}  // namespace tessa::test
