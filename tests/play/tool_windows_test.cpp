// The thumbnail, the toolbar and the clue windows, beside a main window that only takes notes.

#include <QFileDialog>

#include "core/clues.h"
#include "core/palette.h"
#include "core/paths.h"
#include "core/puzzle_arrays.h"
#include "core/puzzle_data.h"
#include "core/puzzle_file.h"
#include "engine/tessa32.h"
#include "kit/skin/image_holder.h"
#include "kit/windows/window_helpers.h"
#include "platform/pictures.h"
#include "platform/qt_bridge.h"
#include "platform/steering.h"
#include "play/tools/clue_windows.h"
#include "play/tools/thumbnail.h"
#include "play/tools/toolbar.h"
#include "tests/support/modal.h"
#include "tests/support/picture_text.h"
#include "tests/support/windows.h"

namespace tessa {
namespace {

using platform::Point;
using platform::Rect;
using testing::ElementsAre;
using testing::IsEmpty;

// Stands in for the play window on both interfaces that the tools need: it supplies the commands
// and menus, and paints the thumbnail's colours when asked.
class Owner : public MainWindow, public ThumbnailOwner {
public:
    explicit Owner(Shell& program) : MainWindow(program, {Menu::PlayFile, 4}, {}) {
        for (const Item item :
             {Item::QuickStart, Item::PreviousPuzzle, Item::NextPuzzle, Item::Save, Item::Exit}) {
            // The item is captured by value, since each handler outlives its turn of the loop.
            // Running a command only appends to the list, so a test can compare the order and
            // number of runs.
            commands().add(item, [this, item] { commandsRun.push_back(item); });
        }
        // The expected tool positions below are worked out from this corner, as in 600 - 114 for
        // the thumbnail.
        move(600, 500);
        setWindowSize({310, 200});
    }

    void SetMenuEnabled() override {}
    void PutMiniPaint(Mini& thumbnail) override { thumbnail.paintColours(picture); }

    std::vector<Item> commandsRun;
    Grid<ColourIndex> picture;

protected:
    bool Form_QueryUnload() override { return true; }
    void Form_Unload() override {}
};

class PlayToolWindows : public test::WindowTest {
protected:
    // Sets up a 20 by 10 colour puzzle. Row 0 starts with black, colour 2, white, black, which the
    // export test samples. Rows and columns both get two clue slots: row 0 has two runs, and
    // column 0 has one in row 0 and one in row 2.
    PlayToolWindows() {
        test::TextPicture picture(10, std::string(20, '.'));
        picture[0].replace(0, 4, "#2.#");
        picture[2].replace(0, 1, "4");
        const PuzzleFile puzzle = test::puzzleOf(picture);
        takeIntoHand(puzzle);
        owner.picture = puzzle.picture;
        arrays.emplace(puzzle.clues, ClueAreas::Shown, kDefaultCellSize);
        gblnPlayUp = true;
        test::showWindow(owner);
    }

    Owner owner{shell};
    std::optional<PuzzleArrays> arrays;
};

class Thumbnail : public PlayToolWindows {
protected:
    // The reference is good only until the slot is closed; call this again after that.
    Mini& open() {
        slot.show(owner, owner);
        test::settle();
        return *slot.get();
    }
    // The right click comes first because it opens the menu that the item is then chosen from.
    void choose(Item item) {
        test::click(*slot.get(), Qt::RightButton);
        test::chooseItem(item);
    }
    // The first cells of the picture that the export command writes.
    std::vector<platform::Colour> exportedCells() {
        const std::u16string path = appFolder.path(u"small.bmp");
        // A file left by an earlier call would bring up the overwrite question, and some tests
        // export several times.
        DeleteFileQuietly(path);
        // The answer has to be ready before the command runs, because the file dialog is modal.
        test::answerFileDialog(path);
        choose(Item::ThumbnailExport);
        const platform::DeviceContext file = platform::loadPicture(path);
        EXPECT_EQ(file.bounds(), (Rect{0, 0, 20 * glngMiniCell, 10 * glngMiniCell}));
        // Reads the first pixel of cell 0, the last of cell 1 and the first of cell 2. With 5
        // pixels a cell these are x = 0, 9 and 10, so a grid line or a shift of one pixel would
        // show.
        return {file.pixel({0, 0}), file.pixel({2 * glngMiniCell - 1, 0}), file.pixel({2 * glngMiniCell, 0})};
    }

    ToolSlot<Mini> slot;
};

TEST_F(Thumbnail, OpensBesideItsOwnerAtAnOddSizeThatHasRoomForItsTitle) {
    // The even size 4 becomes 5. The window is then 20 * 5 + 14 = 114 wide and 10 * 5 + 30 = 80
    // high, and its right edge meets the owner's left edge at 600.
    writeSetting(setting::kMiniSize, 4);
    EXPECT_EQ(open().geometry(), QRect(600 - 114, 500, 20 * 5 + 14, 10 * 5 + 30));

    slot.close();
    // Size 1 is raised too. At 3 the window would be 20 * 3 + 14 = 74 wide, so the next odd size,
    // 5, is used.
    writeSetting(setting::kMiniSize, 1);
    open();
    EXPECT_EQ(glngMiniCell, 5) << "3 is one pixel short";
}

TEST_F(Thumbnail, ItsMenuResizesItWithinLimitsAndTheSizeIsKept) {
    open();
    // Each step adds 2 to the cell, which keeps it odd. HasFailure ends the loop if a step does
    // not resize the window, as it would otherwise run for ever.
    while (glngMiniCell < 9 && !HasFailure()) {
        const int before = glngMiniCell;
        choose(Item::ThumbnailBigger);
        EXPECT_EQ(slot->width(), 20 * (before + 2) + 14);
    }

    // At the limit of 9 the menu offers no larger size. One step down gives 7, the value expected
    // in the settings after the close.
    test::click(*slot.get(), Qt::RightButton);
    EXPECT_FALSE(isEnabled(Item::ThumbnailBigger));
    test::chooseItem(Item::ThumbnailSmaller);

    test::click(*slot.get(), "picClose");
    // Closing by the window's own button must empty the slot and reset both flags and the menu
    // setting together.
    EXPECT_FALSE(slot || gblnMiniOpen || gblnMini || readSetting(setting::kMenuMini));
    EXPECT_EQ(readSetting(setting::kMiniSize), 7);
}

TEST_F(Thumbnail, ExportsWhatItShows) {
    // Cells 0 and 1 are painted black, while the puzzle's colours there are black and colour 2.
    // Until the puzzle is solved both come out in the same grey, so the thumbnail does not give
    // the colours away.
    arrays->BoardGrid.at(0, 0) = arrays->BoardGrid.at(1, 0) = Cell::Black;
    open();
    const platform::Colour grey = EditorPalette[kBlackIndex];

    EXPECT_THAT(exportedCells(), ElementsAre(grey, grey, platform::kWhite)) << "an unsolved colour puzzle";
    gblnSolved = true;
    EXPECT_THAT(exportedCells(), ElementsAre(grey, EditorPalette[2], platform::kWhite));
    // Solved stays set here, so this case shows that plain black depends on the colour mode alone.
    gblnColorMode = false;
    EXPECT_THAT(exportedCells(), ElementsAre(platform::kBlack, platform::kBlack, platform::kWhite));
}

TEST_F(Thumbnail, AnExportThatCannotBeMadeSaysSoAndLosesNothing) {
    gstrPuzzlePath = u"/somewhere/猫.tq4";
    open();
    test::whenModal<QFileDialog>([this](QFileDialog& dialog) {
        // The suggestion takes the puzzle's base name with a 2 added, but the application folder
        // instead of the puzzle's own.
        EXPECT_EQ(platform::fromQt(dialog.selectedFiles().value(0)), appFolder.path(u"猫2.bmp"));
        dialog.reject();
    });
    choose(Item::ThumbnailExport);

    test::answerFileDialog(appFolder.path(u"small.png"));
    choose(Item::ThumbnailExport);
    // Taking the messages also empties the list, which the count of one further down relies on.
    EXPECT_THAT(takeMessages(), ElementsAre(u"拡張子は [bmp]でないといけません。"));
    EXPECT_FALSE(platform::isFile(appFolder.path(u"small.png")));

    test::answerFileDialog(appFolder.write(u"old.bmp", "old"));
    // The question is answered with yes, so the failure comes from the write itself, and the old
    // contents must survive it.
    appFolder.makeReadOnly(u"old.bmp");
    test::answerOverwriteQuestion(true);
    choose(Item::ThumbnailExport);
    ASSERT_EQ(messages.size(), 1U);
    EXPECT_TRUE(messages[0].text.starts_with(u"画像書き込みエラー\r\n"));
    EXPECT_EQ(appFolder.read(u"old.bmp"), "old");
}

class Toolbar : public PlayToolWindows {
protected:
    // The disabled command gives the second icon its "d" in the expected strings. The pointer is
    // parked in the corner so that no icon starts out hovered.
    Toolbar() {
        tessa::setEnabled(Item::PreviousPuzzle, false);
        platform::steering::setPointerPosition({0, 0});
        slot.show(owner);
        test::settle();
    }

    // A point inside the icon: icon 0 covers x from 10 to 62 and y from 23 to 97, and each further
    // icon lies 53 to the right. The save icon, number 3, gives x = 35 + 159 = 194.
    static Point on(ToolIcon icon) { return {35 + 53 * icon, 48}; }

    // A letter for each icon: normal, hover, pressed or disabled.
    std::string looks() {
        // Each icon is compared with the four states stacked in the strip, 75 pixels apart. One
        // that matches no state adds no letter, so a drawing error makes the string too short.
        const platform::DeviceContext strip = platform::builtinPicture("toolbar.png");
        std::string letters;
        for (int icon = 0; icon < kToolIconCount; ++icon) {
            for (int row = 0; row < 4; ++row) {
                if (test::cut(slot->dc(), {10 + 53 * icon, 23, 53, 75}) ==
                    test::cut(strip, {3 + 53 * icon, 75 * row, 53, 75})) {
                    letters += "nhpd"[row];
                }
            }
        }
        return letters;
    }

    ToolSlot<fMenuTool> slot;
};

TEST_F(Toolbar, AnIconRunsItsCommandWhenPressedAndReleasedOnIt) {
    test::movePointerTo(*slot.get(), on(kSaveIcon));
    EXPECT_EQ(looks(), "ndnhn");
    test::pressButton(*slot.get(), on(kSaveIcon));
    EXPECT_EQ(looks(), "ndnpn");
    // Releasing on another icon cancels the press and runs neither command.
    test::releaseButton(*slot.get(), on(kExitIcon));
    EXPECT_EQ(looks(), "ndnnn");
    test::click(*slot.get(), on(kSaveIcon), Qt::RightButton);
    {
        // While the guard lives, a dialog counts as open and the toolbar ignores clicks. The
        // braces end that before the clicks below.
        const OpenDialogGuard dialog;
        test::click(*slot.get(), on(kSaveIcon));
    }
    EXPECT_THAT(owner.commandsRun, IsEmpty());

    // All five icons are clicked but four commands run, since the previous-puzzle icon is
    // disabled. The double click then counts as two clicks.
    for (int icon = 0; icon < kToolIconCount; ++icon)
        test::click(*slot.get(), on(static_cast<ToolIcon>(icon)));
    test::doubleClick(*slot.get(), on(kNextIcon));
    EXPECT_THAT(owner.commandsRun, ElementsAre(Item::QuickStart, Item::NextPuzzle, Item::Save, Item::Exit,
                                               Item::NextPuzzle, Item::NextPuzzle));
}

TEST_F(Toolbar, AfterASolveTheIconThatLeadsOnBlinks) {
    // Half a second is one phase of the blink, so calls in a row see it lit and unlit by turns.
    const auto afterABlink = [this] {
        platform::steering::advance(500);
        return looks();
    };
    EXPECT_EQ(afterABlink(), "ndnnn");

    gblnSolved = true;
    EXPECT_EQ(afterABlink(), "ndhnn");
    EXPECT_EQ(afterABlink(), "ndnnn");

    // With no next puzzle to go to, the first icon blinks instead.
    slot->setIconEnabled(kNextIcon, false);
    EXPECT_EQ(afterABlink(), "hddnn");

    // The lit phase is over by this check, and the last "h" comes from the pointer.
    test::movePointerTo(*slot.get(), on(kExitIcon));
    EXPECT_EQ(afterABlink(), "nddnh");
}

class ClueStrips : public PlayToolWindows {
protected:
    // The windows are found by object name among the owner's children, so the strips must be open;
    // otherwise there is nothing to dereference.
    ClueWindow& strip(const char* name) { return *owner.findChild<ClueWindow*>(name); }
    // Also serves for the first opening, when there is nothing to close yet.
    void reopen() {
        strips.close();
        test::settle();
        strips.show();
        test::settle();
    }

    ClueWindows strips{owner};
};

TEST_F(ClueStrips, ShowTheCluesUnderThePointerAndAreTakenBackWhenClosed) {
    Set_hDC190(&imageHolder().Picture);
    // Row 2 holds the single clue 1 and column 0 the clues 1 and 1.
    gintCursorCol = 0;
    gintCursorRow = 2;
    reopen();

    // The row strip lies left of the board and the column strip above it. Two slots of 20 and 5
    // more give the width 45; the column strip ends at 431 + 46 = 477, two pixels into the 25 kept
    // free above the owner.
    EXPECT_EQ(strip("YokoYouso").geometry(), QRect(600 - 25 - 45, 500 - 25, 45, 25));
    // The lone clue stands in the second slot, from x = 20, because clues are aligned towards the
    // board.
    EXPECT_EQ(strip("TateYouso").geometry(), QRect(600 - 25, 500 - 25 - 46 + 2, 25, 46));
    EXPECT_EQ(test::cut(strip("YokoYouso").picture(), {20, 0, 19, 19}),
              test::cut(imageHolder().Picture, {0, 19, 19, 19}));

    strips.Cls();
    EXPECT_TRUE(test::inkBounds(strip("TateYouso").picture()).empty());
    EXPECT_FALSE(strip("TateYouso").close()) << "the desktop cannot close one of the two";

    strips.close();
    test::settle();
    EXPECT_FALSE(gblnClueWinsOpen);
    // Nothing is expected of this call except that it returns when there are no strips to draw on.
    YousoPutPut(0, 0);
}

TEST_F(ClueStrips, WithoutRoomAboveNoToolCoversAnotherOrTheMenuBar) {
    // The owner's top is at 10 each time, which leaves no room above. A height of 1180 takes away
    // the room below as well, and x = 150 the room at the left.
    const std::pair<const char*, Rect> places[] = {
        {"room below", {600, 10, 500, 500}},
        {"room at the left", {600, 10, 500, 1180}},
        {"room at the right", {150, 10, 500, 1180}},
    };
    for (const auto& [name, place] : places) {
        SCOPED_TRACE(name);
        PlaceInWorkArea(owner, place.topLeft(), place.size());
        reopen();
        const fMenuTool toolbar(owner);
        const Mini thumbnail(owner, owner);

        // The region grows with each tool, so every one is checked against the owner and all tools
        // before it.
        QRegion taken = owner.geometry();
        for (const QRect tool : {toolbar.geometry(), thumbnail.geometry(), strip("YokoYouso").geometry(),
                                 strip("TateYouso").geometry()}) {
            EXPECT_FALSE(taken.intersects(tool));
            taken += tool;
        }
    }
}

TEST_F(ClueStrips, StayWhereTheyWereDraggedUntilADoubleClick) {
    reopen();
    // Dragging from (10, 10) to (-90, -40) moves the window by -100 and -50.
    test::drag(strip("TateYouso"), {{10, 10}, {-90, -40}});
    const QPoint dragged = strip("TateYouso").pos();
    EXPECT_EQ(dragged, QPoint(575 - 100, 431 - 50));

    reopen();
    // The second time no drag has come before it, so the place must be kept by the close and not
    // only by the drag.
    reopen();
    EXPECT_EQ(strip("TateYouso").pos(), dragged);

    test::doubleClick(strip("TateYouso"), {10, 10});
    // The double click docks the strip at 500 - 25 - 46 = 429; opening it puts it two pixels
    // lower.
    EXPECT_EQ(strip("TateYouso").pos(), QPoint(575, 429));
    reopen();
    EXPECT_EQ(strip("TateYouso").pos(), QPoint(575, 431));
}

// Each of its lines has as many clues as it can have.
test::TextPicture checkerboard(int side) {
    test::TextPicture picture;
    for (int row = 0; row < side; ++row) {
        std::string line;
        // With side 4 the rows are "#.#." and ".#.#", two runs each, and a third would need a
        // fifth cell.
        for (int col = 0; col < side; ++col) line += (row + col) % 2 == 0 ? '#' : '.';
        picture.push_back(line);
    }
    return picture;
}

class LargestPuzzle : public PlayToolWindows {
protected:
    // The base class has already loaded the small puzzle, which is replaced here. The work area is
    // set before any tool opens, since the tools place themselves by it.
    LargestPuzzle() {
        const PuzzleFile puzzle = test::puzzleOf(checkerboard(kLongestPlayedLine));
        takeIntoHand(puzzle);
        arrays.emplace(puzzle.clues, ClueAreas::Shown, kDefaultCellSize);
        platform::steering::setWorkArea(kWorkArea);
    }

    static constexpr Rect kWorkArea{0, 0, 640, 440};
};

TEST_F(LargestPuzzle, EveryToolWindowFitsTheSmallestWorkArea) {
    // Without both maxima the test would not cover the largest strips.
    ASSERT_EQ(glngRowClueSlots, kMostPlayedSlots);
    ASSERT_EQ(glngColClueSlots, kMostPlayedSlots);
    Set_hDC190(&imageHolder().Picture);
    // Asks for the largest cell so that the thumbnail has to shrink it to 1 to fit.
    writeSetting(setting::kMiniSize, 9);
    ToolSlot<Mini> thumbnail;
    thumbnail.show(owner, owner);
    ToolSlot<fMenuTool> toolbar;
    toolbar.show(owner);
    ClueWindows strips{owner};
    strips.show();
    // The last cell is black, as row and column add up to an even number, so the clue next to the
    // board is 1 in both strips.
    YousoPutPut(kLongestPlayedLine - 1, kLongestPlayedLine - 1);
    test::settle();

    auto* row = owner.findChild<ClueWindow*>("YokoYouso");
    auto* column = owner.findChild<ClueWindow*>("TateYouso");
    for (QWidget* window : std::initializer_list<QWidget*>{thumbnail.get(), toolbar.get(), row, column})
        EXPECT_TRUE(platform::toQt(kWorkArea).contains(window->geometry()))
            << window->objectName().toStdString();

    EXPECT_EQ(glngMiniCell, 1);
    test::click(*thumbnail.get(), Qt::RightButton);
    EXPECT_FALSE(isEnabled(Item::ThumbnailBigger));
    test::chooseItem(Item::ThumbnailSmaller);  // disabled too: nothing happens
    EXPECT_EQ(thumbnail->width(), kLongestPlayedLine + 14);

    // The strips show the end beside the board, where the last clue of every line is.
    const platform::DeviceContext one = test::cut(imageHolder().Picture, {0, 19, 19, 19});
    // Each slot is 20 wide, and the last one needs no gap. The picture keeps all slots even where
    // the window shows just its end.
    EXPECT_EQ(row->picture().bounds().width, 20 * kMostPlayedSlots - 1);
    EXPECT_EQ(test::cut(test::screenshotOf(*row), {row->width() - kDialogFrame - 19, kDialogFrame, 19, 19}),
              one);
    // The column's clues stand one pixel left of its picture.
    EXPECT_EQ(
        test::cut(test::screenshotOf(*column), {kDialogFrame, column->height() - kDialogFrame - 20, 18, 19}),
        test::cut(one, {1, 0, 18, 19}));
}

}  // namespace
}  // namespace tessa
