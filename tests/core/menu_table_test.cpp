/*
 * Checks the global menu table: what BuildMenuTable resets, and which of its items the menus show.
 * Both tests work directly on gudtMenu, where the number of an Item is its index.
 */
#include "core/menu_table.h"

#include <set>

#include "tests/support/program_test.h"

namespace tessa {
namespace {

using MenuTable = test::ProgramTest;

TEST_F(MenuTable, IsBuiltAnewWithEveryFilledItemEnabled) {
    // Changes the enabled and checked states first, so that the rebuild has something to undo.
    setEnabled({Item::Undo, Item::DrawVerify}, false);
    EXPECT_FALSE(gudtMenu[15].Enabled || gudtMenu[72].Enabled);
    menuItem(Item::ShowThumbnail).Checked = true;
    BuildMenuTable();

    for (const MenuItem& item : gudtMenu) {
        // An entry without a caption is a gap in the numbering and must be neither visible nor
        // enabled.
        EXPECT_EQ(item.Visible, !item.Caption.empty());
        EXPECT_EQ(item.Enabled, item.Visible);
        EXPECT_FALSE(item.Checked);
    }
    EXPECT_EQ(std::ranges::count(gudtMenu, true, &MenuItem::Visible), 73);
    EXPECT_THAT(gudtMenu[4], testing::FieldsAre(u"Tessarandineの終了(&X)", u"", u"Tessarandineを終了します。",
                                                8, false, true, true));
}

TEST_F(MenuTable, ShowsAllButSixItemsEachWithItsOwnAccessLetter) {
    std::set<int> hidden;
    // Starts with every visible entry. Those found in a menu are struck out below, which leaves
    // the visible ones that no menu shows.
    for (int number = 0; number < std::ssize(gudtMenu); ++number) {
        if (gudtMenu[number].Visible) hidden.insert(number);
    }
    for (int menu = 0; menu < kMenuCount; ++menu) {
        // Fresh for each menu, so two menus may use the same letter.
        std::set<char16_t> letters;
        for (const Item item : itemsShown(static_cast<Menu>(menu))) {
            const std::u16string& caption = menuItem(item).Caption;
            // Stops here when the mark is missing, because npos + 2 would wrap around to 1 and
            // pick a wrong letter.
            ASSERT_NE(caption.find(u"(&"), caption.npos) << static_cast<int>(item);
            // The letter follows the mark of two characters: "(&X)" gives X.
            EXPECT_TRUE(letters.insert(caption[caption.find(u"(&") + 2]).second) << static_cast<int>(item);
            hidden.erase(static_cast<int>(item));
        }
    }
    EXPECT_THAT(hidden, testing::ElementsAre(43, 93, 94, 112, 121, 134));
}

}  // namespace
}  // namespace tessa
