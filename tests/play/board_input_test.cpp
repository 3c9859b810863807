/*
 * Drives the board with mouse and keyboard events and compares cells, clue marks, status text and
 * menu items with what a player should find. Places are given as column and row, counted from 0,
 * while board() returns rows of text, so at(3, 0) is board()[0][3]; the status text counts both
 * from 1. Display cells count from the corner of the clue area instead, and on the small puzzle
 * the board starts at display cell (2, 2). Because the board is drawn piece by piece, several
 * tests end by comparing it with a full repaint.
 */
#include <QApplication>

#include "core/app_state.h"
#include "core/puzzle_data.h"
#include "platform/qt_bridge.h"
#include "platform/steering.h"
#include "tests/play/play_screen_fixture.h"

namespace tessa::test {
namespace {

using testing::ElementsAre;

class PlayBoard : public PlayScreenTest {
protected:
    std::vector<std::uint32_t> pixels() const {
        // Copied, since a repaint changes the picture that these pixels belong to, and the
        // comparison below needs the state before it.
        const auto shown = picMain().dc().pixels();
        return {shown.begin(), shown.end()};
    }

    // Whether all that was drawn piece by piece is what a repaint draws.
    bool looksFreshlyPainted() const {
        const auto before = pixels();
        picMain().RepaintBoard();
        return before == pixels();
    }
};

TEST_F(PlayBoard, EachButtonPaintsAlongItsDrag) {
    play();
    press(Qt::LeftButton, at(0, 0));
    // Column 4 lies beyond the four columns of the board. The drag may leave it there, as it does
    // on the left further down, without painting elsewhere.
    for (const int col : {1, 2, 3, 4}) moveTo(at(col, 0));
    release(Qt::LeftButton, at(4, 0));
    press(Qt::RightButton, at(0, 1));
    moveTo(at(1, 1));
    moveTo({-30, at(1, 1).y});
    release(Qt::RightButton, {-30, at(1, 1).y});
    clickAt(at(1, 0), Qt::MiddleButton);

    EXPECT_THAT(board(), ElementsAre("#.##", "xx..", "....", "...."));
    EXPECT_EQ(hand->statusText(), u" 2 - 1");
    EXPECT_TRUE(looksFreshlyPainted());

    const platform::DeviceContext& thumbnail = hand->findChild<Mini*>()->dc();
    EXPECT_EQ(thumbnail.pixel({kThumbnailLeft, kThumbnailTop}), platform::kBlack);
    // The middle click erased this cell, so the thumbnail has to follow erasing as well as
    // painting.
    EXPECT_EQ(thumbnail.pixel({kThumbnailLeft + glngMiniCell, kThumbnailTop}), platform::kWhite);
}

TEST_F(PlayBoard, AFastDragPaintsEveryCellOnItsWayAsASlowOneWould) {
    play(stripes(10, 10));
    press(Qt::LeftButton, at(0, 0));
    moveTo(at(9, 0));
    // One report for nine cells: every step goes one column left and one row down, so the line
    // passes (8, 1), (7, 2) and so on to (0, 9).
    moveTo(at(0, 9));
    release(Qt::LeftButton, at(0, 9));

    const BoardText stroke{"##########", "........#.", ".......#..", "......#...", ".....#....",
                           "....#.....", "...#......", "..#.......", ".#........", "#........."};
    EXPECT_EQ(board(), stroke);
    EXPECT_EQ(rowMarks(0), "....v");
    EXPECT_EQ(hand->statusText(), u" 1 - 10");
    EXPECT_TRUE(looksFreshlyPainted()) << "the beam has followed the pointer over every cell";
    const platform::DeviceContext& thumbnail = hand->findChild<Mini*>()->dc();
    EXPECT_EQ(thumbnail.pixel({kThumbnailLeft + 5 * glngMiniCell, kThumbnailTop + 4 * glngMiniCell}),
              platform::kBlack);

    type(Qt::Key_Backspace);
    BoardText undone = stroke;
    undone[9][0] = '.';
    EXPECT_EQ(board(), undone) << "each cell is a move of its own";
    // With the one before, eight of the nine diagonal moves are taken back. The cell in row 1 is
    // the last that remains.
    for (int step = 0; step < 7; ++step) type(Qt::Key_Backspace);
    EXPECT_EQ(board()[1], "........#.");
    EXPECT_EQ(board()[2], "..........");
}

TEST_F(PlayBoard, BothButtonsEraseAndTheOneThatStaysDownPaintsOn) {
    play();
    paint({"###."});
    press(Qt::LeftButton, at(0, 0));
    press(Qt::RightButton, at(0, 0));
    moveTo(at(1, 0));
    EXPECT_EQ(board()[0], "..#.");

    release(Qt::LeftButton, at(1, 0));
    moveTo(at(2, 0));
    release(Qt::RightButton, at(2, 0));
    // The crosses start at column 1, where the left button came up, and not at the next cell that
    // is entered.
    EXPECT_EQ(board()[0], ".xx.");
}

TEST_F(PlayBoard, ADoubleClickErasesUntilItsRelease) {
    play();
    paint({"####"});
    doubleClick(picMain(), at(0, 0));
    EXPECT_EQ(board()[0], ".###");

    // Qt reports the second press of a double click as an event of its own kind. It is sent alone
    // here, without a release, so that a drag can follow.
    const auto pressAgain = [this](platform::Point place) {
        const QPoint point = platform::toQt(place);
        QMouseEvent event(QEvent::MouseButtonDblClick, point, picMain().mapToGlobal(point), Qt::LeftButton,
                          Qt::LeftButton, {});
        QApplication::sendEvent(&picMain(), &event);
    };
    press(Qt::LeftButton, at(1, 0));
    pressAgain(at(1, 0));
    moveTo(at(2, 0));
    release(Qt::LeftButton, at(2, 0));
    EXPECT_EQ(board()[0], "...#");

    press(Qt::LeftButton, at(0, 1));
    pressAgain(at(1, 1));  // two clicks on either side of a line
    moveTo(at(2, 1));
    release(Qt::LeftButton, at(2, 1));
    // The second press fell on another cell than the first, so it paints like a plain press and
    // does not erase.
    EXPECT_EQ(board()[1], "###.");
}

TEST_F(PlayBoard, OnlyASlotThatShowsANumberTakesAMark) {
    play();
    // Numbers stand at the right end of their slots. Row 0 has two, so its left slot takes the
    // mark; row 1 has one, and its left slot stays empty.
    for (int row = 0; row < 4; ++row) clickAt(atDisplayCell(0, 2 + row));
    clickAt(atDisplayCell(1, 5));
    clickAt(atDisplayCell(0, 0));
    clickAt(atDisplayCell(3, 1));
    EXPECT_THAT((std::array{rowMarks(0), rowMarks(1), rowMarks(3)}), ElementsAre("/.", "..", "./"));
    EXPECT_EQ(hand->game().puzzle().ColClueMarks.at(1, 1), Mark::CrossedOut);
    // The clue last clicked, that of column 1, which has three cells in a row.
    EXPECT_EQ(hand->statusText(), u" 3");
    EXPECT_TRUE(hand->game().mblnModified);
    EXPECT_TRUE(looksFreshlyPainted());

    press(Qt::MiddleButton, atDisplayCell(1, 5));
    moveTo(atDisplayCell(0, 2));
    release(Qt::MiddleButton, atDisplayCell(0, 2));
    // The press took back the mark set above. The drag then passed over the mark of row 0 and left
    // it.
    EXPECT_EQ(rowMarks(3), "..");
    EXPECT_EQ(rowMarks(0), "/.") << "a drag of the middle button leaves marks alone";
}

TEST_F(PlayBoard, UndoAndRedoKeepTheClueMarksAndTheirItemsInStep) {
    play();
    EXPECT_FALSE(enabled(Item::Undo));
    paint({"##.#"});
    EXPECT_EQ(rowMarks(0), "vv");

    type(Qt::Key_Backspace);
    EXPECT_EQ(board()[0], "##..");
    // Both marks go, although the first two cells still stand: the row as a whole no longer fits
    // its clue.
    EXPECT_EQ(rowMarks(0), "..");
    EXPECT_TRUE(looksFreshlyPainted());

    // Two filled cells are left, so three steps reach the start, and a step too many must do no
    // harm.
    for (int step = 0; step < 3; ++step) type(Qt::Key_Backspace);
    EXPECT_EQ(board()[0], "....");
    EXPECT_FALSE(enabled(Item::Undo));

    for (int step = 0; step < 4; ++step) type(Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(rowMarks(0), "vv");
    EXPECT_FALSE(enabled(Item::Redo));

    type(Qt::Key_Backspace);
    clickAt(at(3, 3));
    // A new move after an undo drops the moves that could have been redone.
    EXPECT_FALSE(enabled(Item::Redo));
    EXPECT_THAT(messages, testing::IsEmpty());
}

TEST_F(PlayBoard, ARestoreCanBeRepeatedAndCountsAsAChange) {
    play();
    EXPECT_FALSE(enabled(Item::TemporaryRestore));
    paint({"#"});
    clickAt(atDisplayCell(1, 3));
    type(Qt::Key_C, Qt::ControlModifier);

    // The second round shows that a restore does not use up what was kept.
    for (int round = 0; round < 2; ++round) {
        paint({"....", "##.."});
        // Saved just before the restore, so that the modified flag below can come from nothing but
        // the restore.
        type(Qt::Key_S, Qt::ControlModifier);
        type(Qt::Key_V, Qt::ControlModifier);
        EXPECT_THAT(board(), ElementsAre("#...", "....", "....", "...."));
        EXPECT_EQ(rowMarks(1), "./");
        EXPECT_TRUE(hand->game().mblnModified);
        EXPECT_FALSE(enabled(Item::Undo));
    }
}

TEST_F(PlayBoard, StartingOverEmptiesTheBoardAndTheClock) {
    play();
    type(Qt::Key_Home);
    // An untouched board has nothing to empty, so starting over leaves it unmodified.
    EXPECT_FALSE(hand->game().mblnModified);

    paint({"##.#"});
    type(Qt::Key_C, Qt::ControlModifier);
    wait(5000);
    answers = {Answer::Cancel};
    type(Qt::Key_Home);
    EXPECT_EQ(board()[0], "##.#");

    type(Qt::Key_Home);
    // Less than a second, so the clock reads zero if it was restarted. Without that it would show
    // the five seconds from before.
    wait(900);
    EXPECT_EQ(board()[0], "....");
    EXPECT_EQ(rowMarks(0), "..");
    EXPECT_EQ(picStatus().clock(), u"0'00");
    EXPECT_TRUE(hand->game().mblnModified);
    EXPECT_FALSE(enabled(Item::TemporaryRestore));
    EXPECT_FALSE(enabled(Item::Undo));
}

TEST_F(PlayBoard, TheArrowsStopAtTheEdgesAndAHeldKeyPaintsTheirWay) {
    play();
    type(Qt::Key_Down);  // from wherever the pointer is
    keyDown(*hand, Qt::Key_Q);
    // More steps than there are columns: the pointer has to stop at column 3 and not wrap or leave
    // the board.
    for (int step = 0; step < 9; ++step) type(Qt::Key_Right);
    keyUp(*hand, Qt::Key_Q);
    for (int step = 0; step < 9; ++step) type(Qt::Key_Down);
    type(Qt::Key_R);
    EXPECT_THAT(board(), ElementsAre("####", "....", "....", "...x"));
    EXPECT_EQ(platform::toQt(platform::pointerPosition()), picMain().mapToGlobal(platform::toQt(at(3, 3))));

    type(Qt::Key_E);
    // From column 3 the fourth step goes past column 0 into the clue area, where the next key
    // marks the number of row 3.
    for (int step = 0; step < 4; ++step) type(Qt::Key_Left);
    type(Qt::Key_T);
    EXPECT_EQ(board()[3], "....");
    EXPECT_EQ(rowMarks(3), "./");
}

TEST_F(PlayBoard, ALateReportOfThePointerDoesNotCostAStep) {
    play();
    moveTo(at(0, 0));
    typeAtOnce(Qt::Key_Right);
    // Queued behind the report of the first step. If that late report were believed, this key
    // would start from column 2 and the pointer would end on column 3, not 4.
    QMetaObject::invokeMethod(
        qApp, [this] { typeAtOnce(Qt::Key_Right); }, Qt::QueuedConnection);
    typeAtOnce(Qt::Key_Right);
    wait(0);  // the first step's report, the third key, and the other reports
    EXPECT_EQ(hand->statusText(), u" 4 - 1");

    moveTo(at(0, 2));  // the user's own move
    EXPECT_EQ(hand->statusText(), u" 1 - 3");
}

TEST_F(PlayBoard, LosingTheFocusLiftsAPaintingKey) {
    play();
    moveTo(at(0, 0));
    keyDown(*hand, Qt::Key_Q);

    QWidget other;
    other.show();
    other.activateWindow();
    // The change of focus arrives as an event. The key is never released, so losing the focus has
    // to end the painting.
    platform::runEvents();
    other.hide();
    type(Qt::Key_Right);
    EXPECT_EQ(board()[0], "#...");
}

TEST_F(PlayBoard, ABoardLargerThanTheDesktopScrollsUnderThePointerAndTheArrows) {
    platform::steering::setWorkArea({0, 0, 640, 480});
    // The work area is read into globals, so it has to be read again after steering and before the
    // window is laid out.
    ReadWorkArea();
    play(stripes(100, 100));
    EXPECT_EQ(hand->geometry(), QRect(0, 0, 640, 480));
    EXPECT_LT(picMain().dc().width(), 640);
    EXPECT_TRUE(gblnClueWinsOpen);

    picMain().scroller().setValue(Bar::Vertical, 50 * glngCellSize);
    moveTo(atDisplayCell(3, 0));
    // The board moves seven cells while the pointer stays still. The status text has to follow the
    // scrolling, as no mouse move is sent.
    picMain().scroller().setValue(Bar::Vertical, 57 * glngCellSize);
    EXPECT_EQ(hand->statusText(), u" 3 - 8");

    // 120 steps are more than the 100 rows and columns. Events run on every seventh step, so
    // pointer reports come late and in batches between the keys.
    for (int step = 0; step < 120; ++step) {
        typeAtOnce(Qt::Key_Right);
        typeAtOnce(Qt::Key_Down);
        if (step % 7 == 0) platform::runEvents();
    }
    type(Qt::Key_Q);
    EXPECT_EQ(board()[99][99], '#');
    EXPECT_TRUE(looksFreshlyPainted());

    const QPoint pointer = picMain().mapFromGlobal(platform::toQt(platform::pointerPosition()));
    EXPECT_TRUE(picMain().rect().contains(pointer));
    EXPECT_EQ(picMain().childAt(pointer), nullptr) << "it is on a scroll bar";
}

TEST_F(PlayBoard, AClickInATroughScrollsByWhatIsInSight) {
    platform::steering::setWorkArea({0, 0, 640, 480});
    ReadWorkArea();
    play(stripes(100, 100));
    auto& horizontal = control<QScrollBar>(picMain(), "horizontalBar");
    auto& vertical = control<QScrollBar>(picMain(), "verticalBar");

    click(horizontal, platform::Point{horizontal.width() - 2 * kScrollBarThickness, 8});
    click(vertical, platform::Point{8, vertical.height() - 2 * kScrollBarThickness});
    // The left edge of the vertical bar is the width in sight, and the top of the horizontal one
    // is the height.
    EXPECT_EQ(picMain().scroller().Value(Bar::Horizontal), vertical.x());
    EXPECT_EQ(picMain().scroller().Value(Bar::Vertical), horizontal.y());
}

TEST_F(PlayBoard, ZoomingGoesThroughFourSizesAndLeavesNoClueLit) {
    play(stripes(30, 10));
    const auto plain = pixels();
    moveTo(atDisplayCell(0, 5));
    // Pointing at a clue lights it up. This shows that the comparison at the end has something to
    // detect.
    EXPECT_NE(pixels(), plain);

    std::vector<int> sizes;
    for (const Qt::Key key : {Qt::Key_L, Qt::Key_B}) {
        for (int step = 0; step < 4; ++step) {
            type(key, Qt::ControlModifier);
            sizes.push_back(glngCellSize);
            // 30 columns and one clue slot, so 635 pixels at the full cell size of 20.
            EXPECT_EQ(hand->width(), 31 * glngCellSize + 15);
            EXPECT_EQ(gblnClueWinsOpen, glngCellSize != 20);
        }
    }
    // Four presses for three changes, so the last one in each direction shows that the size stays
    // at its limit.
    EXPECT_THAT(sizes, ElementsAre(16, 12, 10, 10, 12, 16, 20, 20));
    EXPECT_EQ(pixels(), plain);
}

}  // namespace
}  // namespace tessa::test
