/*
 * Plays puzzles to their end, by hand or by the analysis, and checks the messages, the ranking and
 * what reaches the file. Answers to dialogs are registered before the step that opens them, since
 * that step does not return until they are closed. Time comes from the test clock, so solving
 * times and the minutes between hints are exact. The analysis runs events while it works; actions
 * queued beforehand are carried out in the middle of it, which is how the tests interfere with a
 * running one.
 */
#include <QComboBox>

#include "core/app_state.h"
#include "core/drawing_file.h"
#include "core/music.h"
#include "core/palette.h"
#include "core/puzzle_data.h"
#include "kit/dialogs/name_entry_box.h"
#include "kit/menus/popup_menu.h"
#include "platform/qt_bridge.h"
#include "platform/steering.h"
#include "play/dialogs/ranking_list.h"
#include "tests/play/play_screen_fixture.h"
#include "tests/support/modal.h"

namespace tessa::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr platform::Ticks kMinute = 60'000;

class Solving : public PlayScreenTest {
protected:
    static void enterName(const std::u16string& prompt, const QString& name) {
        // Captured by value, as the action runs after this method has returned.
        whenModal<fInputBox>([=](fInputBox& box) {
            EXPECT_EQ(platform::fromQt(control<QLabel>(box, "lbl0").text()), prompt);
            control<QComboBox>(box, "cmbUser").setEditText(name);
            click(box, "cmdOk");
        });
    }
    static void cancelName() { whenModal<fInputBox>(&fInputBox::Unload); }

    void finish(const TextPicture& picture = kSmallPicture) {
        // Closes the ranking list in case it opens; the name box is left to the caller, who has to
        // register it first.
        whenModal<Rekidai>(&Rekidai::Unload);
        paint(picture);
        // The completion does not come with the last cell but within the second that follows, and
        // this second counts towards the solving time.
        wait(1000);
    }

    void askForHint() { type(Qt::Key_A, Qt::ControlModifier); }
    // Sent without running waiting events first, so that an action from whenEventsRun finds the
    // analysis under way.
    void analyse() { typeAtOnce(Qt::Key_G, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier); }
    static void whenEventsRun(const std::function<void()>& action) {
        QMetaObject::invokeMethod(qApp, action, Qt::QueuedConnection);
    }
};

TEST_F(Solving, AFastSolveEntersTheRankingAndTheFile) {
    PuzzleFile puzzle = puzzleOf(kSmallPicture, {.hint = u"ヒント", .answer = u"答え"});
    puzzle.ranking = {{{u"a", 30'000}, {u"b", 50'000}, {u"c", 60'000}}};
    puzzle.solvedBy = solvedBit(1);
    gudtPlayers.Name = {u"a", u"b"};
    const std::u16string path = play(puzzle);
    // With the second in finish() this makes 45, which lies between the 30 of the first and the 50
    // of the second.
    wait(44'000);
    messages.clear();

    enterName(u"おめでとうございます！ あなたはランキング No.2 です。", "花子");
    finish();
    ASSERT_THAT(board(), ElementsAre("##x#", "x#xx", "###x", "xxxx"));
    EXPECT_EQ(rowMarks(0), "..");
    EXPECT_EQ(hand->title(), u"ヒント - 答え");
    EXPECT_THAT(takeMessages(), ElementsAre(u"おつかれさまです。\r所要時間は [ 0'45 ] です。"));
    EXPECT_EQ(glngMusicScene, Scene::End);
    EXPECT_TRUE(gintToolIconOff[kSaveIcon]);
    EXPECT_EQ(readSetting(setting::kStarPrevName), u"花子");

    const PuzzleFile saved = loadPuzzleFile(path);
    EXPECT_EQ(saved.ranking, (Ranking{{{u"a", 30'000}, {u"花子", 45'000}, {u"b", 50'000}}}));
    // The new name is not among the two known players and becomes the third, so bit 3 joins the
    // bit that was there.
    EXPECT_EQ(saved.solvedBy, solvedBit(1) | solvedBit(3));
    // The finished board is not stored as a game in progress.
    EXPECT_EQ(saved.board, puzzle.board);

    // A solved board takes no more moves, neither an erasing click nor an undo.
    clickAt(at(0, 0), Qt::MiddleButton);
    type(Qt::Key_Backspace);
    EXPECT_EQ(board()[0], "##x#");
}

TEST_F(Solving, ASlowSolveLeavesOnlyTheMarkAndACancelledNameNothing) {
    PuzzleFile puzzle = puzzleOf(kSmallPicture);
    // Times that nobody can beat, so the name is asked for with the other prompt and leaves
    // nothing but the solved mark.
    puzzle.ranking = {{{u"a", 1}, {u"b", 2}, {u"c", 3}}};
    const std::u16string path = play(puzzle);
    enterName(u"足跡を残す場合にはプレイヤ名を入力してください。", "太郎");
    finish();
    EXPECT_EQ(loadPuzzleFile(path).ranking, puzzle.ranking);
    EXPECT_EQ(loadPuzzleFile(path).solvedBy, solvedBit(1));

    whenModal<Rekidai>([](Rekidai& list) {
        click(list, "cmdClear");
        list.Unload();
    });
    hand->runCommand(Item::Ranking);
    EXPECT_EQ(loadPuzzleFile(path).solvedBy, 0);

    open(path);
    cancelName();
    finish();
    EXPECT_EQ(loadPuzzleFile(path).ranking, Ranking{});
    EXPECT_EQ(loadPuzzleFile(path).solvedBy, 0);
    EXPECT_EQ(loadPuzzleFile(path).info.answer, u"Tessarandine 完成");
}

TEST_F(Solving, TheCompletionAndTheReturnToTheTitleWaitForAnOpenMenu) {
    play();
    paint(kSmallPicture);
    type(Qt::Key_F10);
    // Far more than the second that the completion needs, but the open menu holds it back.
    platform::steering::advance(3000);
    EXPECT_FALSE(gblnSolved);

    closeOpenMenu();
    cancelName();
    // Paints nothing more and just lets the second pass, now that the menu is closed.
    finish({});
    wait(10 * kMinute);
    type(Qt::Key_Menu);
    platform::steering::advance(kMinute);
    EXPECT_TRUE(playing());

    closeOpenMenu();
    wait(kMinute);
    EXPECT_FALSE(playing());
    EXPECT_NE(hand->statusText(), u"") << "a tip is shown at once";
}

TEST_F(Solving, ASolvedColourPuzzleShowsItsColoursAndExportsAsADrawing) {
    const TextPicture picture{"2#........", "..........", "..........", "..........", "..........",
                              "..........", "..........", "..........", "..........", ".........4"};
    play(picture);
    cancelName();
    finish(picture);
    const platform::Colour shown = picMain().dc().pixel(at(0, 0));
    // The digits in the picture are palette indices, and the cells that carry them count as
    // filled.
    EXPECT_EQ(NearestPaletteIndex(shown), 2);

    // On a solved board the right button opens a menu instead of setting a cross.
    clickAt(at(5, 5), Qt::RightButton);
    EXPECT_TRUE(gblnMenuOpen && glngMenuOpen == Menu::SolvedPopup);
    closeOpenMenu();

    answerFileDialog(appFolder.path(u"絵.mo4"));
    hand->runCommand(Item::ExportDrawing);
    const DrawingFile drawing = loadDrawingFile(appFolder.path(u"絵.mo4"));
    EXPECT_THAT(textOf(drawing.drawing.resized(3, 2)), ElementsAre("##.", "..."));
    EXPECT_EQ(drawing.colours.at(9, 9), 4);
    EXPECT_EQ(drawing.authorKind, AuthorKind::Typist);
}

TEST_F(Solving, AHintNamesCellsAndCostsTheRanking) {
    const std::u16string path = play();
    // One answer for each of the three boxes: the question, the first hint and the second.
    answers = {Answer::Yes, Answer::NextHint, Answer::BackToGame};
    askForHint();
    EXPECT_THAT(takeMessages(),
                ElementsAre(testing::_, u"「 1 - 4 」 は 白マスです。", u"「 2 - 4 」 は 白マスです。"));
    // The hint names the cells but does not cross them out.
    EXPECT_EQ(board()[3], "....");

    // No name is prepared, as a solve with hints is not asked for one.
    finish();
    EXPECT_EQ(takeMessages().back(), u"次は「手がかり」を使わずに解けるといいですね。");
    EXPECT_EQ(loadPuzzleFile(path).ranking, Ranking{});
}

TEST_F(Solving, HintsAreFiveMinutesApartButForTheFirstAndTheFirstAfterStartingOver) {
    const auto refused = [this] {
        messages.clear();
        answers = {Answer::No};
        askForHint();
        return takeMessages().at(0) == u"前回「手がかり」を使ってから、まだ5分経過していません。";
    };
    // The clock starts anew, so the first request comes before five minutes have passed on it. It
    // must not be taken for one that follows another.
    platform::steering::restartTestClock();
    play();
    EXPECT_FALSE(refused());
    EXPECT_FALSE(gblnHintUsed);
    // The time runs from the first request although it was declined. The refused one a millisecond
    // before the end does not start it again.
    wait(5 * kMinute - 1);
    EXPECT_TRUE(refused());
    wait(1);
    EXPECT_FALSE(refused());

    platform::steering::restartTestClock();
    // The last request was a moment ago, so without starting over the next one would be refused.
    type(Qt::Key_Home);
    paint({"####"});
    messages.clear();
    askForHint();
    EXPECT_TRUE(takeMessages().at(0).starts_with(u"現段階で確実に間違えています。"));
}

TEST_F(Solving, TheAnalysisSolvesThePuzzleWithoutTouchingItsFile) {
    const PuzzleFile puzzle = puzzleOf(kSmallPicture);
    const std::u16string path = play(puzzle);
    // A wrong cell and a mark, to show that the analysis does not build on what the player did.
    paint({"..#."});
    clickAt(atDisplayCell(1, 3));
    analyse();

    EXPECT_THAT(board(), ElementsAre("##x#", "x#xx", "###x", "xxxx"));
    EXPECT_EQ(rowMarks(1), "..");
    EXPECT_TRUE(gblnSolved && gblnMiniOpen);
    EXPECT_TRUE(
        takeMessages().at(0).starts_with(u"お待たせしました。\r所要時間は [0分0秒 000 ] "
                                         u"です。\r\r背理法による決定数:0\r黒マス率 43.75 %\r\rLevel "));
    EXPECT_EQ(loadPuzzleFile(path), puzzle);
}

TEST_F(Solving, AnAnalysisThatFailsSaysWhy) {
    // Both diagonals fit these clues, so there is no single solution.
    play({"#.", ".#"});
    analyse();
    EXPECT_THAT(takeMessages(), ElementsAre(u"残念ながら、このパズルは不成立です。"));
    EXPECT_TRUE(gblnSolved);

    PuzzleFile impossible = puzzleOf({"##.", "...", "..."});
    // Row 0 wants two adjacent cells, but the columns allow them at 0 and 2 only. The totals
    // agree, so the contradiction shows only in the solving.
    impossible.clues.columns = ClueTable::fromLines({{1}, {}, {1}});
    play(impossible);
    clickAt(at(2, 2));
    analyse();
    EXPECT_TRUE(takeMessages().at(0).starts_with(u"このパズルは矛盾のあるパズルです。"));
    EXPECT_FALSE(enabled(Item::Undo));

    // After a contradiction the game goes on: the board can be painted and the clock runs.
    clickAt(at(1, 1));
    wait(2000);
    EXPECT_EQ(board()[1][1], '#');
    EXPECT_EQ(picStatus().clock(), u"0'02");
}

TEST_F(Solving, NothingReplacesThePuzzleUnderARunningAnalysis) {
    PuzzleFile puzzle = puzzleOf(kSmallPicture);
    // An entry in the ranking and a place in the middle of a set, so that the items for ranking,
    // next and previous have something to act on.
    puzzle.ranking[1] = {u"a", 1};
    open(writeSet(u"s", u"s", {puzzle, puzzle, puzzle}, 2));
    const std::u16string path = gstrPuzzlePath;

    whenEventsRun([&] {
        EXPECT_EQ(hand->statusText(), u"解析中...");
        for (const Item item :
             {Item::QuickStart, Item::Open, Item::Save, Item::TemporarySave, Item::Preferences,
              Item::StartOver, Item::Hint, Item::Ranking, Item::NextPuzzle, Item::PreviousPuzzle,
              Item::ChoosePuzzle, Item::HelpContents})
            EXPECT_FALSE(enabled(item)) << static_cast<int>(item);
        // A second analysis inside the first must not start; the single message at the end
        // confirms it.
        analyse();
        clickAt(at(3, 3));
        EXPECT_FALSE(drop({path}));
        EXPECT_THAT(messages, IsEmpty());
        EXPECT_EQ(board()[3], "....");
    });
    analyse();
    EXPECT_EQ(messages.size(), 1U);
    EXPECT_TRUE(enabled(Item::Open) && enabled(Item::HelpContents));
}

TEST_F(Solving, TheReturnAndTheExitEndTheAnalysisFirst) {
    for (const Item item : {Item::BackToTitle, Item::Exit}) {
        play();
        whenEventsRun([&] {
            hand->runCommand(item);
            // The command is kept until the analysis has ended, so at this moment the puzzle is
            // still in play.
            EXPECT_TRUE(playing());
            EXPECT_THAT(messages, IsEmpty());
        });
        analyse();
        EXPECT_FALSE(playing());
        EXPECT_EQ(shell.closed.empty(), item != Item::Exit);
        EXPECT_EQ(takeMessages().size(), item == Item::Exit ? 0U : 1U);
    }
}

TEST_F(Solving, AnAnalysisStoppedInsideAProbeLeavesNoAssumptionAndNoChanceToRank) {
    play({"#.", ".#"});
    std::function<void()> returnOnceProbing = [&] {
        // Queues itself again until the analysis works on an assumption. The function refers to
        // itself, so it has to outlive the analysis.
        if (hand->game().puzzle().SilentFlag == 0) return whenEventsRun(returnOnceProbing);
        hand->runCommand(Item::BackToTitle);
    };
    whenEventsRun(returnOnceProbing);
    // Declines the return, so the game stays open and its board can be examined.
    answers = {Answer::Cancel};
    analyse();

    EXPECT_THAT(takeMessages(), ElementsAre(u"メインメニューへ戻ります。"));
    EXPECT_THAT(board(), ElementsAre("..", ".."));
    EXPECT_TRUE(gblnHintUsed && enabled(Item::Save));
}

}  // namespace
}  // namespace tessa::test
