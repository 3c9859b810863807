/*
 * Works the drawing editor with pointer, keys and menus and checks the board, the thumbnail, the
 * tool windows and the menus' states. Expected pictures are texts with '#' for dark cells, while
 * colours are compared with the tiles of the skin. Black-and-white and colour mode share one
 * window but keep separate pictures, and several tests switch between them with F4 and F5. Each
 * test calls start() itself, so flags, the work area and the picture's size can be set before the
 * window exists.
 */
#include <QCoreApplication>
#include <QMouseEvent>

#include "core/dialog_data.h"
#include "core/music.h"
#include "editors/dialogs/comment_dialog.h"
#include "editors/dialogs/size_dialog.h"
#include "engine/tessa32.h"
#include "kit/skin/image_holder.h"
#include "platform/qt_bridge.h"
#include "platform/steering.h"
#include "tests/editors/drawing_editor_fixture.h"
#include "tests/support/picture_text.h"

namespace tessa::test {
namespace {

using platform::Point;
using testing::ElementsAre;

class DrawingEditor : public DrawingEditorTest {
protected:
    // One letter for each item, from the top: '+' enabled, '-' disabled.
    std::string statesOf(Menu menu) {
        // Brings the items up to date first, since no menu is opened here that would do it.
        editor->refreshMenu(menu);
        std::string states;
        for (const Item item : itemsShown(menu)) states += isEnabled(item) ? '+' : '-';
        return states;
    }
    std::string menuStates() {
        return statesOf(Menu::DrawFile) + ' ' + statesOf(Menu::DrawEdit) + ' ' + statesOf(Menu::DrawPuzzle);
    }

    platform::Colour thumbnailAt(Point cell) {
        return shownTool<Mini>()->dc().pixel({7 + cell.x * glngMiniCell, 23 + cell.y * glngMiniCell});
    }

    // At cell size 20.
    bool showsColour(Point cell, ColourIndex colour) {
        // The cell is read 10 pixels from its corner and the tile 9 from its own, because the tile
        // lies one pixel inside the cell.
        const Point middle = colourTile(colour).topLeft() + Point{9, 9};
        return editor->dc().pixel(pixelOf(cell)) == imageHolder().picBlock.pixel(middle);
    }

    void resizeTo(platform::Size size) {
        whenModal<InputSize>([size](InputSize& dialog) {
            // The dialog is closed before the result is written, since closing it without OK
            // leaves gblnSizeOK false. This way the size bypasses the dialog's boxes.
            dialog.Unload();
            gblnSizeOK = true;
            glngNewWidth = size.width;
            glngNewHeight = size.height;
        });
        chooseItem(*editor, Item::DrawResize);
    }
};

TEST_F(DrawingEditor, ThePenDrawsWithTheLeftButtonAndErasesWithTheOthers) {
    start();
    // The last point lies right of the picture. The stroke from cell 3 towards it still fills
    // cells 4 to 9.
    drag(*editor, {pixelOf({0, 0}), pixelOf({1, 0}), pixelOf({2, 0}), pixelOf({3, 0}), pixelOf({10, 0})});
    clickCell({1, 0}, Qt::RightButton);
    clickCell({2, 0}, Qt::MiddleButton);
    EXPECT_EQ(shown(10, 1), BoardText{"#..#######"});
    EXPECT_EQ(thumbnailAt({3, 0}), platform::kBlack);
    EXPECT_EQ(thumbnailAt({2, 0}), platform::kWhite);
}

TEST_F(DrawingEditor, AFastStrokeOfThePenCoversTheCellsItCrossedInThePicture) {
    start();
    // The second stretch leaves the picture at the bottom and fills column 9 down to its last row.
    // The third comes back from outside and touches the picture only in cell {0, 9}, so the rest
    // of the bottom row stays white.
    drag(*editor, {pixelOf({0, 0}), pixelOf({9, 3}), pixelOf({9, 14}), pixelOf({0, 9})});
    EXPECT_EQ(shown(10, 10),
              (BoardText{"##........", "..###.....", ".....###..", "........##", ".........#", ".........#",
                         ".........#", ".........#", ".........#", "#........#"}));
    EXPECT_EQ(thumbnailAt({6, 2}), platform::kBlack);

    pressKey(*editor, Qt::Key_F5);
    dragCells({0, 5}, {9, 5});
    for (const int col : {0, 4, 8}) EXPECT_TRUE(showsColour({col, 5}, 1)) << col;
}

TEST_F(DrawingEditor, TheSecondPressOfADoubleClickDrawsButCostsNoUndoOfAFill) {
    start();
    const QPointF at = platform::toQt(pixelOf({1, 0}));
    // Sent alone, without a first press, so the black cell can only come from the double click
    // itself.
    QMouseEvent second(QEvent::MouseButtonDblClick, at, at, Qt::LeftButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(editor.get(), &second);
    EXPECT_EQ(shown(3, 1), BoardText{".#."});

    chooseTool(DrawTool::Fill);
    // The first press fills and the second finds nothing left to do. If it recorded an undo step,
    // Ctrl+Z would bring back the filled picture.
    doubleClick(*editor, pixelOf({5, 5}));
    EXPECT_EQ(shown(3, 1), BoardText{"###"});
    pressCtrl(Qt::Key_Z);
    EXPECT_EQ(shown(3, 1), BoardText{".#."});
}

TEST_F(DrawingEditor, AShapeShowsItsBandIsClampedAndCanBeUndone) {
    start();
    // A copy from before the shape, for comparison with the window after the undo.
    const platform::DeviceContext untouched = editor->dc();
    chooseTool(DrawTool::Box);
    EXPECT_EQ(editor->title(), u"箱 - ドラッグで箱の大きさを指定");

    pressButton(*editor, pixelOf({2, 2}));
    movePointerTo(*editor, pixelOf({7, 4}));
    EXPECT_EQ(editor->title(), u"箱 - 範囲を指定中...");
    // Neither key may close the window while the button is held down.
    pressCtrl(Qt::Key_W);
    pressKey(*editor, Qt::Key_F4, Qt::AltModifier);
    EXPECT_EQ(shell.exitQuestions, 0);

    movePointerTo(*editor, pixelOf({-3, -4}));
    const platform::DeviceContext dragged = editor->dc();
    // Painting everything afresh must give the same pixels as the dragging did. A remainder of the
    // larger band to {7, 4} would show up as a difference.
    editor->Form_Paint();
    EXPECT_TRUE(std::ranges::equal(dragged.pixels(), editor->dc().pixels())) << "the old band left a trace";
    EXPECT_FALSE(std::ranges::equal(dragged.pixels(), untouched.pixels())) << "there is no band";

    releaseButton(*editor, pixelOf({-3, -4}));
    // The end {-3, -4} is clamped to {0, 0}, so the box spans cells 0 to 2 both ways.
    EXPECT_EQ(shown(4, 4), (BoardText{"###.", "#.#.", "###.", "...."}));
    EXPECT_EQ(editor->title(), u"マウスによる作成");

    chooseItem(*editor, Item::DrawUndo);
    EXPECT_EQ(menuItem(Item::DrawUndo).Caption, u"箱のやり直し(&U) ");
    EXPECT_TRUE(std::ranges::equal(editor->dc().pixels(), untouched.pixels()));
    EXPECT_EQ(thumbnailAt({0, 0}), platform::kWhite);
}

TEST_F(DrawingEditor, ASelectionIsCutAndPastedThroughItsMenu) {
    start();
    clickCell({0, 0});
    clickCell({1, 1});
    chooseTool(DrawTool::Select);
    // A click without a drag selects nothing and opens no menu. The drags below open it on
    // release.
    clickCell({0, 0});
    EXPECT_EQ(shownMenu(), Menu::None);

    dragCells({1, 1}, {0, 0});
    EXPECT_FALSE(isEnabled(Item::SelectionPaste));
    pressKey(*editor, Qt::Key_Escape);
    EXPECT_EQ(editor->title(), u"マウスによる作成");

    dragCells({1, 1}, {0, 0});
    // Takes the two diagonal cells away. The plain paste puts them at {2, 0} and {3, 1}. The
    // merging paste adds {1, 0} and {2, 1} and keeps {2, 0} black, although the block is white
    // there.
    chooseItem(Item::SelectionCut);
    dragCells({2, 0}, {3, 1});
    chooseItem(Item::SelectionPaste);
    dragCells({1, 0}, {2, 1});
    chooseItem(Item::SelectionMergePaste);
    EXPECT_EQ(shown(4, 2), (BoardText{".##.", "..##"}));

    dragCells({1, 0}, {2, 0});
    chooseItem(Item::SelectionCopy);
    // The copied cells survive the clearing of the picture. They are two wide and the next
    // selection four, and they are pasted once at its left end, not repeated.
    pressKey(*editor, Qt::Key_Home);
    dragCells({0, 1}, {3, 1});
    chooseItem(Item::SelectionPaste);
    EXPECT_EQ(shown(4, 2), (BoardText{"....", "##.."}));
}

TEST_F(DrawingEditor, TheKeysDrawAlsoWhenThePointersMovesLagBehind) {
    start();
    movePointerTo(*editor, pixelOf({5, 0}));
    keyDown(*editor, Qt::Key_Q);
    for (int step = 0; step < 3; ++step) {
        repeatKey(*editor, Qt::Key_Right);
        const QPointF stale = platform::toQt(pixelOf({5, 0}));
        // Reports the place where the pointer was before the key moved it. If the editor believed
        // it, the stroke would fall back to cell 5.
        QMouseEvent lateMove(QEvent::MouseMove, stale, stale, Qt::NoButton, {}, {});
        QCoreApplication::sendEvent(editor.get(), &lateMove);
    }
    keyUp(*editor, Qt::Key_Q);
    // The first Right reaches the last column and the second is stopped there. Down and T then
    // draw {9, 1}, while {9, 0} stays white because Q was already released.
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_T}) pressKey(*editor, key);
    EXPECT_EQ(shown(10, 2), (BoardText{".....####.", ".........#"}));
    EXPECT_EQ(platform::toQt(platform::pointerPosition()),
              editor->mapToGlobal(platform::toQt(pixelOf({9, 1}))));

    movePointerTo(*editor, pixelOf({6, 0}));
    pressKey(*editor, Qt::Key_W);
    EXPECT_EQ(shown(10, 1), BoardText{".....#.##."});
}

TEST_F(DrawingEditor, ColourModeHasItsOwnToolsAndAColourForEachButton) {
    start();
    clickCell({0, 0});
    // The eyedropper belongs to colour mode, so the pen stays. In the same way the line and the
    // box are given up once F5 is pressed.
    chooseTool(DrawTool::Eyedropper);
    EXPECT_EQ(glngDrawTool, DrawTool::FreePen);
    chooseTool(DrawTool::Line);
    pressKey(*editor, Qt::Key_F5);
    chooseTool(DrawTool::Box);
    EXPECT_EQ(glngDrawTool, DrawTool::FreePen);
    EXPECT_EQ(editor->title(), u"マウスによる作成（カラーモード）");
    // The colours of the left, middle and right button, in this order.
    EXPECT_THAT(gintButtonColor, ElementsAre(1, 2, 0));
    // A black cell of the other mode shows up as colour 1.
    EXPECT_TRUE(showsColour({0, 0}, 1));

    // Gives colour 6 to the left button only. The middle one still draws with 2.
    click(*shownTool<pal>(), {157, 55});
    clickCell({1, 0});
    clickCell({2, 0}, Qt::MiddleButton);
    EXPECT_TRUE(showsColour({1, 0}, 6));
    EXPECT_TRUE(showsColour({2, 0}, 2));
    EXPECT_EQ(NearestPaletteIndex(thumbnailAt({2, 0})), 2);

    chooseTool(DrawTool::Eyedropper);
    // The right button picks up colour 6 where the drag starts and goes on drawing with it in {1,
    // 1}.
    dragCells({1, 0}, {1, 1}, Qt::RightButton);
    EXPECT_TRUE(showsColour({1, 1}, 6));

    pressKey(*editor, Qt::Key_F6);
    EXPECT_TRUE(showsColour({0, 0}, 6));
    pressKey(*editor, Qt::Key_Home);
    EXPECT_EQ(editor->dc().pixel(pixelOf({2, 0})), platform::kWhite);
    EXPECT_EQ(takeMessages().size(), 2U);

    chooseTool(DrawTool::Eyedropper);
    pressKey(*editor, Qt::Key_F4);
    EXPECT_EQ(glngDrawTool, DrawTool::FreePen);
    EXPECT_EQ(shownTool<pal>(), nullptr);
    // The black-and-white picture has neither the coloured cells nor the clearing by Home.
    EXPECT_EQ(shown(3, 1), BoardText{"#.."});
    pressKey(*editor, Qt::Key_F5);
    // The picked colours outlast the change of mode: 6 on the left, 2 in the middle, 6 on the
    // right.
    EXPECT_THAT(gintButtonColor, ElementsAre(6, 2, 6));
}

TEST_F(DrawingEditor, ALeftHandersPaletteIsMirrored) {
    gblnSwapButtons = true;
    start();
    pressKey(*editor, Qt::Key_F5);
    pal& palette = *shownTool<pal>();
    EXPECT_EQ(palette.title(), u"カラーパレット（左利き用）");
    // Two swatches tell the order: white at x 26 and black at x 86.
    EXPECT_EQ(palette.dc().pixel({26, 44}), platform::kWhite);
    EXPECT_EQ(NearestPaletteIndex(palette.dc().pixel({86, 44})), kBlackIndex);
}

TEST_F(DrawingEditor, TheMenusFollowItsState) {
    start();
    // Three groups for the file, edit and puzzle menus. The fill further down switches on the
    // third and fourth file items and the last puzzle item.
    EXPECT_EQ(menuStates(), "++--+-++ +-+-+-- +++-+++-");
    chooseTool(DrawTool::Fill);
    clickCell({0, 0});
    EXPECT_EQ(menuStates(), "+++++-++ +-+-+-- +++-++++");
    pressKey(*editor, Qt::Key_F5);
    EXPECT_EQ(menuStates(), "++++--++ -+-+--- ++---+++");
    EXPECT_EQ(menuItem(Item::DrawNew).Caption, u"カラーモードのクリア(&H)");
    pressKey(*editor, Qt::Key_F4);
    // Rolled up, the window keeps only the items that need no visible board.
    editor->setRolledUp(true);
    EXPECT_EQ(menuStates(), "---++-++ +------ ----+++-");
}

TEST_F(DrawingEditor, CellSizesStepDownUntilThePictureIsTooNarrowAndUpAgain) {
    start({50, 10});
    const auto sizesAfter = [&](Qt::Key key) {
        std::vector<int> sizes;
        for (int press = 0; press < 9; ++press) {
            pressCtrl(key);
            sizes.push_back(glngCellSize);
            // The window follows the cells: at size 5 it is 50 * 5 + 15 = 265 wide.
            EXPECT_EQ(editor->size(), QSize(50 * glngCellSize + 15, 10 * glngCellSize + 54));
        }
        return sizes;
    };
    // Eight presses reach size 5 and the ninth changes nothing. At size 4 the window would be 215
    // wide, less than the 235 it keeps for the smallest pictures.
    EXPECT_THAT(sizesAfter(Qt::Key_L), ElementsAre(16, 12, 10, 9, 8, 7, 6, 5, 5));
    EXPECT_THAT(sizesAfter(Qt::Key_B), ElementsAre(6, 7, 8, 9, 10, 12, 16, 20, 20));
}

TEST_F(DrawingEditor, ShrinkingKeepsTheHiddenCells) {
    start({15, 10});
    clickCell({14, 0});
    resizeTo({10, 10});
    // Ten columns of 20 pixels need only 215, but the window does not become that narrow.
    EXPECT_EQ(editor->width(), 235);
    resizeTo({15, 20});
    // Cell {14, 0} was out of sight at a width of 10 and is back as soon as the picture is wide
    // enough.
    EXPECT_EQ(shown(15, 1), BoardText{"..............#"});
    EXPECT_EQ(shownTool<Mini>()->height(), 20 * glngMiniCell + 30);
}

TEST_F(DrawingEditor, APictureThatDoesNotFitLeavesOnlyTheWaysOut) {
    platform::steering::setWorkArea({0, 0, 800, 600});
    start({100, 100});
    EXPECT_THAT(takeMessages(),
                ElementsAre(u"画面サイズが狭いため、この大きさのパズルを開くことができません。"));
    // Must have no effect: {0, 0} is still white in the final check, when a board is there again.
    clickCell({0, 0});
    EXPECT_EQ(menuStates(), "-+----++ +------ --------");
    EXPECT_EQ(shownTool<fTool>(), nullptr);

    resizeTo({10, 10});
    clickCell({1, 0});
    EXPECT_EQ(shown(2, 1), BoardText{".#"});
    EXPECT_NE(shownTool<fTool>(), nullptr);
}

TEST_F(DrawingEditor, ANewPrizeWordAloneModifiesTheDrawing) {
    start();
    whenModal<Com>([](Com& dialog) { dialog.Unload(); });
    pressKey(*editor, Qt::Key_F3);
    EXPECT_EQ(statesOf(Menu::DrawFile), "++--+-++");

    whenModal<Com>([](Com& dialog) {
        dialog.Unload();
        // Changed while the editor still waits for the dialog, which is itself cancelled. The
        // editor has to notice the new word all the same.
        gstrPrizeWord = u"合言葉";
    });
    pressKey(*editor, Qt::Key_F3);
    EXPECT_EQ(statesOf(Menu::DrawFile), "+++++-++");
}

TEST_F(DrawingEditor, ToolWindowsGoAndComeWithTheEditorAndTheirMenuItems) {
    start();
    pressKey(*editor, Qt::Key_F5);
    const auto shownCount = [&] { return !!shownTool<Mini>() + !!shownTool<fTool>() + !!shownTool<pal>(); };
    QWidget& titleBar = control(*editor, "picTop");

    // Rolling the window up hides the three tool windows and stops the music, and a second double
    // click brings both back.
    doubleClick(titleBar, {20, 10});
    EXPECT_EQ(shownCount(), 0);
    EXPECT_EQ(glngMusicScene, Scene::None);
    doubleClick(titleBar, {20, 10});
    EXPECT_EQ(shownCount(), 3);
    EXPECT_EQ(glngMusicScene, Scene::Play);

    drag(titleBar, {{20, 10}, {50, 40}});
    EXPECT_EQ(readPlace(setting::kMousePlace, {}), platform::fromQt(editor->pos()));
    // The right button sends the tool windows to their usual places beside the editor, which has
    // just been dragged away from them.
    doubleClick(titleBar, {20, 10}, Qt::RightButton);
    EXPECT_EQ(shownTool<fTool>()->pos(), editor->pos() - QPoint(0, 80));
    EXPECT_EQ(shownTool<pal>()->pos(), editor->pos() + QPoint(114, -113));

    chooseTool(DrawTool::Fill);
    click(*shownTool<fTool>(), "picClose");
    // Without its toolbox the fill tool could not be put down again, so the pen takes over.
    EXPECT_EQ(glngDrawTool, DrawTool::FreePen);
    chooseItem(*editor, Item::DrawShowThumbnail);
    EXPECT_EQ(shownCount(), 1);
    // Closing the toolbox by its own button is remembered just like switching off the thumbnail in
    // the menu.
    EXPECT_FALSE(readSetting(setting::kMenuTool) || readSetting(setting::kMenuMini));
    chooseItem(*editor, Item::DrawShowToolbox);
    EXPECT_TRUE(shownTool<fTool>() && readSetting(setting::kMenuTool));
}

TEST_F(DrawingEditor, OnASmallScreenTheToolboxAndThePaletteCoverNeitherTheMenusNorEachOther) {
    platform::steering::setWorkArea({0, 0, 1280, 720});
    for (const platform::Size picture : {platform::Size{10, 10}, {25, 25}, {30, 30}, {50, 30}, {100, 55}}) {
        SCOPED_TRACE(picture.width);
        editor.reset();
        // A stored place would carry over from the picture before, and each size is meant to open
        // at its default place.
        erasePlace(setting::kMousePlace);
        start(picture);
        pressKey(*editor, Qt::Key_F5);

        // The strip from the window's top down to the board, with the title bar and the menus.
        const QRect bars(editor->pos(), QSize(editor->width(), kBoardOrigin.y));
        const QRect toolbox = shownTool<fTool>()->geometry();
        const QRect palette = shownTool<pal>()->geometry();
        EXPECT_FALSE(toolbox.intersects(bars));
        EXPECT_FALSE(palette.intersects(bars));
        EXPECT_FALSE(palette.intersects(toolbox));
    }
}

TEST_F(DrawingEditor, AModifiedDrawingIsNotClosedWithoutAnAnswer) {
    start();
    clickCell({0, 0});
    answers = {Answer::Cancel};
    click(*editor, "picClose");
    // Agrees to save but then cancels the file dialog. Nothing was saved, so the window stays.
    answers = {Answer::Yes};
    cancelFileDialog();
    click(*editor, "picClose");
    EXPECT_EQ(shell.exitQuestions, 0);
    EXPECT_EQ(glngAppState, AppState::DrawingEditor);

    editor->setRolledUp(true);
    answerFileDialog(appFolder.path(u"kept.mo4"));
    click(*editor, "picClose");
    // The name was given as kept.mo4, and the extension is replaced on saving. This works even
    // while the window is rolled up.
    EXPECT_TRUE(platform::isFile(appFolder.path(u"kept.tq4")));
    EXPECT_EQ(shell.closed.size(), 1U);
}

TEST_F(DrawingEditor, GoingBackToTheTitleTakesEverythingBackFromTheEngine) {
    start();
    pressKey(*editor, Qt::Key_F5);
    chooseItem(*editor, Item::DrawBackToTitle);
    EXPECT_THAT(takeMessages(), ElementsAre(u"メインメニューへ戻ります。"));
    EXPECT_EQ(shell.closed.size(), 1U);
    EXPECT_EQ(shell.exitQuestions, 0);
    EXPECT_EQ(glngAppState, AppState::BackToTitle);
    EXPECT_EQ(glngMusicRequest, Scene::Title);
    EXPECT_FALSE(gblnDrawUp || gblnColorMode || gblnMiniOpen || gblnDrawToolsOpen);

    // Starts out black, so whatever the engine still painted would stand out. An untouched picture
    // shows that it no longer has the drawing.
    platform::DeviceContext thumbnail(50, 50, platform::kBlack);
    MiniPaint(&thumbnail, 1, kSet);
    EXPECT_TRUE(inkBounds(thumbnail, platform::kBlack).empty());
}

}  // namespace
}  // namespace tessa::test
