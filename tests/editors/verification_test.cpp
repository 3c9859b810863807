/*
 * Runs the editor's puzzle check with Ctrl+T and examines the verdict, the editor's state during
 * and after the run, and input that arrives in the middle of it. Ctrl+T returns after the run has
 * ended, so tests can read the messages straight away; anything to be done during a run has to be
 * installed beforehand as a callback or timer.
 */
#include <random>

#include "core/puzzle_file.h"
#include "platform/steering.h"
#include "tests/editors/drawing_editor_fixture.h"

namespace tessa::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Verifying : public DrawingEditorTest {
protected:
    Verifying() { start(); }

    // Taking the message empties the list, so the next call again expects exactly one. The empty
    // check is needed because EXPECT_EQ does not stop the function, and front() on an empty list
    // is undefined.
    std::u16string verdictOn(const BoardText& picture, platform::Size size = {10, 10}) {
        open(writeDrawing(u"test.mo4", drawingOf(picture, size)));
        pressCtrl(Qt::Key_T);
        EXPECT_EQ(messages.size(), 1U);
        return messages.empty() ? u"" : takeMessages().front();
    }
};

TEST_F(Verifying, ReportsOverTheSolvedBoardAndThenGivesTheDrawingBack) {
    whileMessageIsUp = [&] {
        EXPECT_EQ(editor->title(), u"パズル検証中...");
        EXPECT_EQ(shown(7, 1), BoardText{"###.##."});
        EXPECT_FALSE(shownTool<Mini>() || shownTool<fTool>());
    };
    // Each row has 6 black cells of 15, hence 40 %, in runs of 3, 2 and 1. The rows are equal, so
    // each column holds at most one run.
    EXPECT_EQ(verdictOn(BoardText(10, "###.##.#......."), {15, 10}),
              u"パズルとして成立しました。\r\rサイズ  横：15   縦：10\r要素数  横：3   縦：1\r\n\r\n"
              u"背理法による決定数: 0\r黒マス率 40.00 %\r\rLevel 1.7");

    EXPECT_EQ(editor->title(), u"マウスによる作成");
    EXPECT_TRUE(shownTool<Mini>() && shownTool<fTool>());
    editor->refreshMenu(Menu::DrawFile);
    EXPECT_FALSE(isEnabled(Item::DrawSave));
    // Inverting must work on the drawing itself again: "###.##." becomes "...#..#".
    pressCtrl(Qt::Key_W);
    EXPECT_EQ(shown(7, 1), BoardText{"...#..#"});
}

TEST_F(Verifying, TellsAmbiguousPicturesFromThoseThatNeedTheSearch) {
    const BoardText needsSearch{".#.#.", ".#...", "...##", "..#.#"};
    // Both diagonals of a 2 by 2 square give the same clues, so this picture has no single
    // solution.
    EXPECT_EQ(verdictOn({"#.", ".#"}), u"パズルとして成立しませんでした。");
    EXPECT_NE(verdictOn(needsSearch).find(u"背理法による決定数: 1\r"), std::u16string::npos);

    // Switches the search off, so the picture that just needed one step of it now fails with its
    // own message.
    chooseItem(*editor, Item::DrawUseSearch);
    EXPECT_FALSE(readSetting(setting::kMouseHairi));
    EXPECT_EQ(verdictOn(needsSearch), u"背理法なしで解くことはできませんでした。");
}

TEST_F(Verifying, ALineOfFortyRunsVerifiesAndSaves) {
    // Forty single cells with gaps are the most runs 80 cells can hold.
    std::string stripes;
    while (stripes.size() < 80) stripes += "#.";
    EXPECT_TRUE(verdictOn({stripes}, {80, 10}).starts_with(u"パズルとして成立しました。"));
    pressCtrl(Qt::Key_S);
    EXPECT_EQ(loadPuzzleFile(appFolder.path(u"test.tq4")).clues.rows.cluesOf(0).size(), 40U);
}

TEST_F(Verifying, NothingTouchesTheDrawingUntilAStoppedRunHasEnded) {
    // Noise keeps the search busy for far longer than the one frame after which events run.
    std::minstd_rand chance;
    DrawingFile noise = drawingOf({}, {100, 80});
    forEachCellOf({0, 0, 100, 80}, [&](platform::Point at) {
        if (chance() % 100 < 58) noise.drawing.at(at.x, at.y) = Cell::Black;
    });
    const std::u16string path = writeDrawing(u"noise.mo4", noise);
    open(path);
    chooseTool(DrawTool::Box);
    // Gives the drawing an undoable step, which the end of the test relies on.
    dragCells({0, 0}, {5, 5});
    const BoardText before = shown(10, 10);

    platform::steering::reset();
    platform::steering::recordOutput();
    platform::steering::setWorkArea(kWorkArea);
    bool interfered = false;
    platform::Timer impatientAuthor(1, [&] {
        // Ticks before the run leave the flag alone; the first one during it sets the flag, so the
        // input below is sent once.
        if (!glngVerifying || std::exchange(interfered, true)) return;
        // Asks the run to stop, so everything after it arrives before the stopped run has wound
        // up.
        pressCtrl(Qt::Key_Q);
        for (const Qt::Key key : {Qt::Key_S, Qt::Key_Z, Qt::Key_W, Qt::Key_T, Qt::Key_O, Qt::Key_L})
            pressCtrl(key);
        for (const Qt::Key key : {Qt::Key_Home, Qt::Key_F3, Qt::Key_F5}) pressKey(*editor, key);
        for (const Item item : {Item::DrawSaveAs, Item::DrawBackToTitle, Item::DrawExit, Item::DrawResize}) {
            chooseItem(*editor, item);
        }
        dragCells({7, 7}, {9, 9});
        EXPECT_FALSE(drop({path}));
        EXPECT_THAT(messages, IsEmpty());
        // Only closing answers with a message; the list was still empty just before.
        click(*editor, "picClose");
    });
    impatientAuthor.start();
    pressCtrl(Qt::Key_T);

    EXPECT_THAT(
        takeMessages(),
        ElementsAre(u"パズル検証中は終了できません。\r「パズル検証の停止」をしてから終了してください。"));
    EXPECT_THAT(shell.closed, IsEmpty());
    EXPECT_FALSE(platform::isFile(appFolder.path(u"noise.tq4")));
    EXPECT_EQ(shown(10, 10), before);
    // The box can still be undone, so the Ctrl+Z sent during the run was ignored and not merely
    // delayed.
    pressCtrl(Qt::Key_Z);
    EXPECT_NE(shown(10, 10), before);
}

}  // namespace
}  // namespace tessa::test
