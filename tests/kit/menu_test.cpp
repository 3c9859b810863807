/*
 * Drives the menus of a sample window with pointer and keys and observes them from outside: which
 * menu is shown, which title or row is highlighted, the status line, and the commands that the
 * window was told to run. Opening a menu refreshes its items and counts as an open dialog until it
 * closes, and a chosen command runs only after that. The bar, the popups and the shortcuts all
 * lead to the same commands. Reading told() between steps separates the effects of one step from
 * the next.
 */
#include "core/app_state.h"
#include "core/theme_data.h"
#include "kit/menus/menu_window.h"
#include "kit/skin/image_holder.h"
#include "platform/steering.h"
#include "tests/kit/sample_test.h"

namespace tessa::test {
namespace {

using platform::Point;

class Menus : public SampleTest {
protected:
    // The column of MenuTitleSheet that each title shows: normal, hover or open.
    std::string titleLooks() {
        // Titles lie 75 pixels apart on the bar, but their pictures are 71 by 23, with a column
        // for each look and a row for each title. A title that matches no picture adds no letter,
        // so the text comes out too short and the comparison fails.
        std::string looks;
        for (int title = 0; title < 4; ++title)
            for (int look = 0; look < 3; ++look)
                if (shows(pictureOf(window, "picMenu"), {75 * title, 0}, imageHolder().picMenuBMP,
                          {71 * look, 23 * title, 71, 23}))
                    looks += "nho"[look];
        return looks;
    }

    // Valid only while a menu is open, because the current menu is dereferenced; highlighted()
    // depends on this too.
    static fMenu& menu() { return *fMenu::current(); }
    static bool highlighted(Item item) {
        // One pixel near the right edge of the row, away from icon and text, stands for the whole
        // highlight.
        return menu().dc().pixel({menu().width() - 5, menu().placeOf(item)->y}) == glngThemeColor1;
    }

    QWidget& bar = control(window, "picMenu");
};

TEST_F(Menus, TheBarHighlightsTheTitleUnderThePointerAndTheOpenOne) {
    movePointerTo(bar, {80, 10});
    EXPECT_EQ(titleLooks(), "nhnn");
    EXPECT_EQ(glngMenuOpen, Menu::PlayEdit);
    // Four titles of 75 pixels end at 299, so 300 is the first position past them.
    movePointerTo(bar, {300, 10});
    EXPECT_EQ(titleLooks(), "nnnn");
    EXPECT_EQ(glngMenuOpen, Menu::None);
    movePointerTo(bar, {299, 10});
    movePointerTo(window, {100, 100});
    EXPECT_EQ(titleLooks(), "nnnn");

    click(bar, {160, 10}, Qt::RightButton);
    EXPECT_EQ(shownMenu(), Menu::None);
    doubleClick(bar, {160, 10});
    EXPECT_EQ(titleLooks(), "nnon");
    // The third title starts 2 * 75 = 150 pixels into the bar.
    EXPECT_EQ(menu().pos(), window.pos() + QPoint(7 + 150, 46));
    // While a menu is open, moving to another title is enough to switch menus; no click is needed.
    movePointerTo(bar, {10, 10});
    EXPECT_EQ(shownMenu(), Menu::PlayFile);
    EXPECT_EQ(titleLooks(), "onnn");
    EXPECT_EQ(glngOpenDialogs, 1);

    click(window, {380, 280});
    EXPECT_EQ(titleLooks(), "nnnn");
    EXPECT_EQ(glngOpenDialogs, 0);
    EXPECT_EQ(told(), Told{}) << "the click that dismisses a menu goes no further";
}

TEST_F(Menus, AnItemRunsAfterItsMenuHasClosedAndOnlyWhenEnabled) {
    // The refresh runs with glngMenuOpen already naming the menu, which is how it can disable Redo
    // for this one alone.
    window.refreshItems = [] { setEnabled(Item::Redo, glngMenuOpen != Menu::PlayEdit); };
    // The command itself looks at the state, so it would report "too soon" if it ran before the
    // menu had closed.
    window.commands().add(Item::Undo,
                          [this] { window.tell(gblnMenuOpen || glngOpenDialogs ? "too soon" : "undo"); });

    openMenu(window, Menu::PlayEdit);
    // Neither a disabled item nor a right click chooses anything, and the menu stays open after
    // both.
    chooseItem(Item::Redo);
    click(menu(), *menu().placeOf(Item::Undo), Qt::RightButton);
    EXPECT_EQ(shownMenu(), Menu::PlayEdit);
    chooseItem(Item::Undo);
    EXPECT_EQ(told(), Told{"undo"});
}

TEST_F(Menus, NothingComesBetweenAChoiceAndItsCommand) {
    platform::Timer closer(1, [this] { window.Unload(); });
    openMenu(window, Menu::PlayFile);
    closer.start();
    // The timer is due by now, so its Unload would run at the first chance between the choice and
    // the command. The expected order shows that there is none.
    platform::sleep(1);

    chooseItem(Item::Save);
    platform::runEvents();
    EXPECT_EQ(told(), (Told{"item 2", "unload"}));
}

TEST_F(Menus, ADragFromTheTitleChoosesOnAnItemAndCancelsOutside) {
    drag(bar, {{10, 10}, {40, 50}});
    EXPECT_EQ(told(), Told{"item 1"});
    // The drag passes over the same item as before, but only the place where the button is
    // released counts.
    drag(bar, {{10, 10}, {40, 50}, {380, 250}});
    EXPECT_EQ(shownMenu(), Menu::None);
    EXPECT_EQ(told(), Told{});
}

TEST_F(Menus, TheKeysWalkThroughTitlesAndRows) {
    // Without a highlighted row Return does nothing, Down starts at the first row and Up at the
    // last. Rows and titles wrap around, so Up, Down, Down ends on the second row and Left from
    // the first title opens the last. S belongs to Save, which is disabled below, so the menu
    // stays open.
    const struct {
        std::vector<Qt::Key> keys;
        Menu open;
        Told told;
    } cases[] = {
        {{Qt::Key_Return}, Menu::PlayFile, {}},
        {{Qt::Key_Down, Qt::Key_Return}, Menu::None, {"item 0"}},
        {{Qt::Key_Up, Qt::Key_Enter}, Menu::None, {"item 4"}},
        {{Qt::Key_Up, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}, Menu::None, {"item 1"}},
        {{Qt::Key_Left}, Menu::PlayHelp, {}},
        {{Qt::Key_Left, Qt::Key_Right, Qt::Key_Right}, Menu::PlayEdit, {}},
        {{Qt::Key_Right, Qt::Key_Right, Qt::Key_7}, Menu::None, {"item 26"}},
        {{Qt::Key_X}, Menu::None, {"item 4"}},
        {{Qt::Key_S, Qt::Key_Z}, Menu::PlayFile, {}},
        {{Qt::Key_Escape}, Menu::None, {}},
        {{Qt::Key_Alt}, Menu::None, {}},
    };
    setEnabled(Item::Save, false);
    for (const auto& [keys, open, expected] : cases) {
        SCOPED_TRACE(testing::PrintToString(keys));
        pressKey(window, Qt::Key_Alt);
        for (const Qt::Key key : keys) pressKey(window, key);
        EXPECT_EQ(shownMenu(), open);
        EXPECT_EQ(told(), expected);
        // Some cases leave a menu open, and the next one has to start from a closed bar.
        closeOpenMenu();
    }
}

TEST_F(Menus, AltOpensAMenuOnlyAloneOrWithATitlesLetter) {
    pressKey(window, Qt::Key_H, Qt::AltModifier);
    EXPECT_EQ(shownMenu(), Menu::PlayHelp);
    closeOpenMenu();
    pressKey(window, Qt::Key_F10);
    EXPECT_EQ(shownMenu(), Menu::PlayFile);
    closeOpenMenu();

    // None of these combinations may leave a menu open, including Alt pressed while Ctrl is held
    // and then released.
    pressKey(window, Qt::Key_K, Qt::AltModifier);
    pressKey(window, Qt::Key_G, Qt::AltModifier);
    pressKey(window, Qt::Key_G, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    pressKey(window, Qt::Key_Alt, Qt::ControlModifier);
    keyUp(window, Qt::Key_Alt);
    EXPECT_EQ(shownMenu(), Menu::None);

    // A rolled-up window hides its bar, so Alt has no menu to open.
    window.setRolledUp(true);
    pressKey(window, Qt::Key_Alt);
    EXPECT_EQ(shownMenu(), Menu::None);
    EXPECT_FALSE(bar.isVisible());
}

TEST_F(Menus, TheStatusLineExplainsTheHotItemAndIsRestored) {
    window.status = u"before";
    setEnabled(Item::Open, false);
    openMenu(window, Menu::PlayFile);
    EXPECT_EQ(window.status, u"");

    // A disabled row is not highlighted by the pointer but still sets the position, so Down
    // continues from Open to Save.
    movePointerTo(menu(), *menu().placeOf(Item::Open));
    EXPECT_FALSE(highlighted(Item::Open));
    pressKey(window, Qt::Key_Down);
    EXPECT_TRUE(highlighted(Item::Save));
    EXPECT_EQ(window.status, u"パズルを上書き保存します。");
    pressKey(window, Qt::Key_Up);
    EXPECT_TRUE(highlighted(Item::Open)) << "the keys stop on a disabled row too";
    EXPECT_FALSE(highlighted(Item::Save));
    EXPECT_EQ(window.status, u"");

    // Moving to another menu must not save the status line again: the text to restore is the one
    // from before the first menu opened.
    pressKey(window, Qt::Key_Right);
    pressKey(window, Qt::Key_Down);
    pressKey(window, Qt::Key_Escape);
    EXPECT_EQ(window.status, u"before");
}

TEST_F(Menus, AMenuThatOpensUnderThePointerHighlightsThatRow) {
    // The pointer rests there before the menu exists and does not move afterwards, so the
    // highlight cannot come from a move.
    movePointerTo(window, {40, 75});
    pressKey(window, Qt::Key_F10);
    EXPECT_TRUE(highlighted(Item::Open));
}

TEST_F(Menus, ACheckMarkTakesThePlaceOfTheIcon) {
    menuItem(Item::Open).Checked = true;
    openMenu(window, Menu::PlayFile);
    // Five rows share the height that is left after 4 pixels. Open is the second row, where the
    // check mark from the top of the icon sheet must appear, while the first row keeps its own
    // icon.
    const int rowHeight = (menu().height() - 4) / 5;
    const int iconTop = rowHeight - 18 + 2;
    EXPECT_TRUE(shows(menu().dc(), {4, iconTop}, imageHolder().picMenuIcon(), {0, 20 * 16, 16, 16}));
    EXPECT_TRUE(shows(menu().dc(), {4, rowHeight + iconTop}, imageHolder().picMenuIcon(), {0, 0, 16, 16}));
}

TEST_F(Menus, APopupOpensAtThePointerInsideTheWorkArea) {
    click(window, {100, 100}, Qt::RightButton);
    // A popup has no neighbouring title, so Left must leave it open.
    pressKey(window, Qt::Key_Left);
    ASSERT_EQ(shownMenu(), Menu::SelectionPopup);
    EXPECT_EQ(menu().pos(), window.pos() + QPoint(101, 101));
    chooseItem(Item::SelectionCopy);
    EXPECT_EQ(told(), Told{"item 131"});

    platform::steering::setWorkArea({0, 0, 320, 270});
    click(window, {100, 100}, Qt::RightButton);
    // At its usual place the menu would pass the right edge of the narrowed work area, so it is
    // moved back until it ends at 320.
    EXPECT_EQ(menu().pos(), QPoint(320 - menu().width(), 251 - 23 - menu().height()));
}

TEST_F(Menus, APopupEndsWithItsOwner) {
    ToolSlot<SampleTool> tool;
    tool.show(window);
    click(*tool.get(), Qt::RightButton);
    ASSERT_EQ(shownMenu(), Menu::ThumbnailPopup);

    // Nothing dismisses the menu here except the end of its owner, which must also give back the
    // count of open dialogs.
    tool.close();
    settle();
    EXPECT_FALSE(gblnMenuOpen);
    EXPECT_EQ(glngOpenDialogs, 0);
}

TEST_F(Menus, AShortcutRefreshesItsMenuAndObeysTheGate) {
    // Save is disabled only when the refresh runs for its own menu. That Ctrl+S does nothing shows
    // that a shortcut refreshes as if that menu were being opened.
    window.refreshItems = [] { setEnabled(Item::Save, glngMenuOpen != Menu::PlayFile); };
    pressKey(window, Qt::Key_S, Qt::ControlModifier);
    pressKey(window, Qt::Key_Backspace, Qt::ControlModifier);
    EXPECT_EQ(told(), Told{});

    // Gate::Always lets the command run although the refresh still disables the item.
    window.commands().add(
        Item::Save, [this] { window.tell("ungated"); }, Gate::Always);
    pressKey(window, Qt::Key_S, Qt::ControlModifier);
    pressKey(window, Qt::Key_Backspace, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(told(), (Told{"ungated", "item 15"}));
}

}  // namespace
}  // namespace tessa::test
