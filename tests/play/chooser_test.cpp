/*
 * Opens the selection window on sets and puzzles written to disk and works it as a user would. The
 * window is modal: an action is registered first, showModal() then blocks while the action runs,
 * and the action has to close the window or the test does not go on. What was chosen is read
 * afterwards from globals and from the set file. Puzzle numbers and the current puzzle of a set
 * count from 1, rows in the list from 0.
 */
#include "play/dialogs/chooser.h"

#include <climits>

#include "core/dialog_data.h"
#include "core/puzzle_data.h"
#include "core/set_file.h"
#include "core/settings.h"
#include "core/text.h"
#include "kit/skin/painting.h"
#include "kit/skin/theme.h"
#include "platform/steering.h"
#include "tests/support/modal.h"
#include "tests/support/picture_text.h"
#include "tests/support/windows.h"

namespace tessa {
namespace {

using test::control;

class Chooser : public test::WindowTest {
protected:
    std::u16string writeNumberedSet(const std::u16string& stem, int count, int current) {
        std::vector<PuzzleFile> puzzles;
        for (int number = 1; number <= count; ++number) {
            // Odd puzzles get level 1 and even ones level 0, which the title leaves out. Moving
            // from puzzle 2 to 3 therefore changes the title.
            puzzles.push_back(
                test::puzzleOf({"##.", ".##"}, {.hint = u"問" + decimal(number), .level = number % 2}));
        }
        puzzles[0].solvedBy = solvedBit(1) | solvedBit(3);
        return writeSet(stem, stem + u"の巻", puzzles, current);
    }

    static void choose(bool fromSets, const std::function<void(fView&)>& action) {
        gblnViewSets = fromSets;
        test::whenModal<fView>(action);
        fView().showModal();
    }
    static void choosePuzzleOf(const std::u16string& setPath, const std::function<void(fView&)>& action) {
        takeIntoHand(loadSetFile(setPath), setPath);
        choose(false, action);
    }

    static platform::Point onRow(int position) {
        // Rows are the text height plus 6 pixels tall and start at y = 2; 8 more pixels lead into
        // the row.
        return {100, 2 + position * (platform::textHeight() + 6) + 8};
    }
    static std::pair<int, int> topAndSelected(const fView& view) {
        return {view.cursor().top(), view.cursor().selected()};
    }
};

TEST_F(Chooser, LeadsFromTheSetsToAPuzzleAndRemembersBoth) {
    writeNumberedSet(u"a", 3, 1);
    const std::u16string path = writeNumberedSet(u"b", 3, 2);

    choose(true, [](fView& view) {
        EXPECT_EQ(view.title(), u"パズルセットの選択");
        // The double click does not close the window: the same one goes on with the puzzles of set
        // b.
        test::doubleClick(control(view, "picView"), onRow(1));
        EXPECT_EQ(view.title(), u"パズルの選択 - 3 x 2");
        test::pressKey(view, Qt::Key_D, Qt::AltModifier);
        EXPECT_EQ(view.title(), u"パズルの選択 - 3 x 2 Lv. 1");
        EXPECT_FALSE(control(view, "cmdNext").isEnabled());
        test::pressKey(view, Qt::Key_Return);
    });
    EXPECT_TRUE(gblnViewChosen);
    EXPECT_EQ(gstrSetPath, path);
    // The choice is written back to the set: it was created with puzzle 2 as current.
    EXPECT_EQ(loadSetFile(path).current, 3);

    choose(true, [](fView& view) {
        EXPECT_EQ(view.textOfRow(view.cursor().selected()), u"bの巻");
        test::pressKey(view, Qt::Key_Escape);
    });
    EXPECT_FALSE(gblnViewChosen);
}

TEST_F(Chooser, ASetThatCannotBeReadWholeCannotBeSelected) {
    appFolder.makeFolder(u"パズル/1 empty");
    appFolder.write(u"パズル/2 foreign/a###.tg4", "Something else\r\n");
    appFolder.write(u"パズル/3 cut/a###.TG4", "Tessarandine File Header cut\r\n[File Name]\r\n");

    choose(true, [](fView& view) {
        // An assertion, because the loop below may not touch rows that do not exist.
        ASSERT_EQ(view.cursor().count(), 3);
        for (int row = 0; row < 3; ++row) {
            test::doubleClick(control(view, "picView"), onRow(row));
            // The double click selects the row but opens nothing, so the window still lists the
            // sets.
            EXPECT_EQ(view.textOfRow(view.cursor().selected()), u"無効なパズルセット（選択できません）");
            EXPECT_FALSE(control(view, "cmdOk").isEnabled());
        }
        test::click(view, "cmdCancel");
    });
    EXPECT_EQ(gstrSetPath, u"");
}

TEST_F(Chooser, KeysAndDragsMoveThroughALongList) {
    choosePuzzleOf(writeNumberedSet(u"a", 25, 17), [](fView& view) {
        // Ten rows are in sight, so the selected row 16 is the last of those that start at 7.
        EXPECT_EQ(topAndSelected(view), std::pair(7, 16));
        // Down scrolls because row 17 is out of sight, while Up back to 16 does not need to. A
        // page moves both numbers by 5, but the top can reach no more than 25 - 10 = 15: from 13
        // it goes 2 further, and the selection goes with it from 21 to 23.
        const std::pair<Qt::Key, std::pair<int, int>> steps[] = {
            {Qt::Key_Down, {8, 17}},      {Qt::Key_Up, {8, 16}},     {Qt::Key_PageDown, {13, 21}},
            {Qt::Key_PageDown, {15, 23}}, {Qt::Key_Right, {15, 24}}, {Qt::Key_Right, {15, 24}},
            {Qt::Key_PageUp, {10, 19}},
        };
        for (const auto& [key, expected] : steps) {
            test::pressKey(view, key);
            EXPECT_EQ(topAndSelected(view), expected);
        }

        QWidget& list = control(view, "picView");
        test::pressButton(list, onRow(5));
        test::movePointerTo(list, onRow(0));
        EXPECT_EQ(topAndSelected(view), std::pair(10, 10));
        // Above the list the selection goes on by itself, one row every 150 ms: three rows from 10
        // to 7. After the release the same time must change nothing.
        test::movePointerTo(list, {100, -10});
        platform::steering::advance(3 * 150);
        test::releaseButton(list, {100, -10});
        platform::steering::advance(3 * 150);
        EXPECT_EQ(topAndSelected(view), std::pair(7, 7));
        test::click(view, "picClose");
    });
}

TEST_F(Chooser, ADoubleClickOnTheButtonThatReachesTheEndChoosesNothing) {
    choosePuzzleOf(writeNumberedSet(u"a", 3, 1), [](fView& view) {
        test::click(control(view, "picView"), onRow(1));
        // The first click reaches the last puzzle and disables the button. The second half of the
        // double click must not pass for one on the list, which would choose the puzzle.
        test::doubleClick(control(view, "cmdNext"), {10, 10});
        EXPECT_EQ(view.cursor().selected(), 2);
        view.Unload();
    });
    EXPECT_FALSE(gblnViewChosen);
}

TEST_F(Chooser, AnAbsurdCountOpensAtOnceWithEmptyRowsForMissingFiles) {
    const std::u16string path = writeNumberedSet(u"a", 1, 1);
    // Replaces the set file and leaves its one puzzle file, so every number from 2 on has no file.
    platform::writeFile(path, encodeSet({kSetSignature + u"a", u"a", INT_MAX, INT_MAX}));

    choosePuzzleOf(path, [](fView& view) {
        test::pressKey(view, Qt::Key_PageDown);
        // The last row already, so a page further has to be limited without overflowing an int.
        EXPECT_EQ(view.cursor().selected(), INT_MAX - 1);
        EXPECT_EQ(view.textOfRow(0), u"問1");
        EXPECT_EQ(view.textOfRow(1), u"");
        test::click(view, "cmdCancel");
    });
}

TEST_F(Chooser, ShowsTheIconsOfThePlayersWhoSolvedAPuzzle) {
    gudtPlayers.Icon = {5, 6, 7, 8};
    platform::DeviceContext expected(64, 16, glngThemeBack);
    drawPlayerIcon(expected, {0, 0}, 5);
    // Each player has a fixed place of 16 pixels. Players 1 and 3 solved it, so the places at 16
    // and 48 stay blank.
    drawPlayerIcon(expected, {32, 0}, 7);

    choosePuzzleOf(writeNumberedSet(u"a", 2, 1), [&](fView& view) {
        const platform::DeviceContext& list = test::pictureOf(view, "picView");
        EXPECT_EQ(test::cut(list, {list.width() - 67, 3, 64, 16}), expected);
        test::click(view, "cmdCancel");
    });
}

}  // namespace
}  // namespace tessa
