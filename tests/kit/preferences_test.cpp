// The preferences dialog, and the player and icon dialogs behind it.

#include <QAbstractItemView>

#include "core/dialog_data.h"
#include "core/settings.h"
#include "kit/dialogs/icon_chooser.h"
#include "kit/dialogs/player_dialog.h"
#include "kit/dialogs/preferences_dialog.h"
#include "kit/skin/image_holder.h"
#include "platform/qt_bridge.h"
#include "platform/settings.h"
#include "tests/support/modal.h"
#include "tests/support/picture_text.h"
#include "tests/support/windows.h"

namespace tessa {
namespace {

using test::click;
using test::control;
using testing::ElementsAre;

// The helpers run a dialog from opening to closing within one call, so globals and stored settings
// are checked after the call, and controls inside the action. An action has to end by pressing
// something that closes the dialog.
class Preferences : public test::WindowTest {
protected:
    static void open(const std::function<void(Opt&)>& action) {
        // The action is registered first, because showModal returns when the dialog has closed and
        // would leave no moment to run it.
        test::whenModal<Opt>(action);
        Opt().showModal();
    }
    static void openPlayers(const std::function<void(fPerson&)>& action) {
        test::whenModal<fPerson>(action);
        fPerson(true).showModal();
    }

    // Whether a cell of the preview shows the tile at `tile` of the cell tiles.
    static bool previewShows(Opt& dialog, platform::Point cell, platform::Point tile) {
        // Cells lie 20 pixels apart, one pixel of that being the line, so cell {2, 3} has its tile
        // at (41, 61), 19 pixels square.
        return test::cut(test::pictureOf(dialog, "picPreView"), {cell.x * 20 + 1, cell.y * 20 + 1, 19, 19}) ==
               test::cut(imageHolder().picMasu, {tile.x, tile.y, 19, 19});
    }
};

TEST_F(Preferences, TheCheckBoxesCountOnOkOnly) {
    const auto untickAllAndPress = [](const char* button) {
        open([button](Opt& dialog) {
            // A click toggles, so this unticks the boxes only because all four start ticked.
            for (const char* box : {"chkSound", "chkAuto", "chkMove", "chkWallPaper"}) click(dialog, box);
            EXPECT_EQ(dialog.dc().pixel({200, 210}), glngThemeBack) << "its own wallpaper goes at once";
            click(dialog, button);
        });
    };

    untickAllAndPress("cmdCancel");
    // Cancel leaves the four flags true, which also lets the second pass start from ticked boxes
    // again.
    EXPECT_TRUE(!gblnOptionsOk && gblnSound && gblnAutoCheck && gblnMoveGuide && gblnWallPaper);

    untickAllAndPress("cmdOk");
    EXPECT_TRUE(gblnOptionsOk && !gblnSound && !gblnAutoCheck && !gblnMoveGuide && !gblnWallPaper);
    // The stored texts differ in form: the sound flag is kept as a word, the three menu flags as a
    // digit.
    EXPECT_EQ(platform::readSetting("Sound", "Sound"), u"False");
    for (const char* key : {"Auto", "Move", "WallPaper"}) EXPECT_EQ(platform::readSetting("Menu", key), u"0");
}

TEST_F(Preferences, TilesLinesAndColourApplyAsTheyAreChosen) {
    writeSetting(setting::kMenuCross2, 0x123456);
    open([](Opt& dialog) {
        std::string signalled;
        QObject::connect(&dialog, &Opt::boardLookChanged, [&] { signalled += 'b'; });
        QObject::connect(&dialog, &Opt::themeChanged, [&] { signalled += 't'; });
        // Opening the dialog has already replaced the stored 0x123456, before any control is
        // touched.
        EXPECT_EQ(readSetting(setting::kMenuCross2), 0xC0C0C0);

        // Rows of the theme picture are 24 pixels high, so y = 58 falls in row 2. The setting
        // holds the theme plus one, here 3, which leaves 0 free for the random colour.
        click(control(dialog, "picBorder"), {50, 2 * 24 + 10});
        EXPECT_EQ(readSetting(setting::kMenuFrame), 3);
        EXPECT_TRUE(previewShows(dialog, {2, 2}, {0, 2 * 19}));

        control<QComboBox>(dialog, "cmbMasu").setCurrentIndex(4);
        control<QComboBox>(dialog, "cmbBlock").setCurrentIndex(2);
        EXPECT_EQ(readSetting(setting::kMenuCross2), 0);
        EXPECT_EQ(readSetting(setting::kMenuMasu), 2);
        // With chkMove ticked this cell shows the tile at x = 162, and without it the one at x =
        // 108 of the same row.
        EXPECT_TRUE(previewShows(dialog, {2, 3}, {162, 6 * 19}));
        click(dialog, "chkMove");
        EXPECT_TRUE(previewShows(dialog, {2, 3}, {108, 6 * 19}));
        // The theme gives the t and the two lists a b each. The click on chkMove redraws the
        // preview but signals nothing.
        EXPECT_EQ(signalled, "tbb");

        test::pressKey(dialog, Qt::Key_N, Qt::AltModifier);
        // Alt+N puts both settings back to 0, so one sum checks the two, and it ticks chkMove
        // again.
        EXPECT_EQ(readSetting(setting::kMenuFrame) + readSetting(setting::kMenuMasu), 0);
        EXPECT_TRUE(control<QCheckBox>(dialog, "chkMove").isChecked());
        EXPECT_EQ(glngTheme, 2) << "the random colour waits for the next start";
        click(dialog, "cmdCancel");
    });
}

TEST_F(Preferences, DropDownListsHighlightInTheColoursOfTheThemeAsItIsChosen) {
    open([](Opt& dialog) {
        auto& tiles = control<QComboBox>(dialog, "cmbBlock");
        for (const int theme : {1, 3}) {
            // Theme 1 is clicked at y = 34 and theme 3 at y = 82. The list is opened after the
            // click, so its palette has to follow a theme chosen while the dialog is up.
            click(control(dialog, "picBorder"), {50, theme * 24 + 10});
            tiles.showPopup();
            const QPalette list = tiles.view()->palette();
            EXPECT_EQ(platform::fromQt(list.color(QPalette::Highlight)), kThemes[theme].medium);
            EXPECT_EQ(list.color(QPalette::HighlightedText), Qt::black);
            tiles.hidePopup();
        }
        click(dialog, "cmdCancel");
    });
}

TEST_F(Preferences, TheHintLineExplainsTheCheckBoxUnderThePointer) {
    open([](Opt& dialog) {
        test::movePointerTo(control(dialog, "chkSound"), {5, 10});
        EXPECT_EQ(control<QLabel>(dialog, "lbl0").text(), "効果音を鳴らします。");
        // This point lies on the dialog itself, so leaving the check box has to empty the hint.
        test::movePointerTo(dialog, {60, 205});
        EXPECT_EQ(control<QLabel>(dialog, "lbl0").text(), "");
        click(dialog, "cmdCancel");
    });
}

TEST_F(Preferences, ProfilesAreStoredByTheirOwnOkAndNeedDifferentNames) {
    open([](Opt& dialog) {
        test::whenModal<fPerson>([](fPerson& players) {
            test::typeText(control(players, "txtUser0"), u"Aki");
            test::pressKey(players, Qt::Key_Return);
            // Return has moved the focus on from txtUser0, so this text lands in the second box.
            // Two equal names disable cmdOk.
            test::typeText(players, u"Aki");
            EXPECT_FALSE(control(players, "cmdOk").isEnabled());
            // Names that differ only in case count as different, so "aki" and "Aki" can both be
            // stored.
            test::typeText(control(players, "txtUser0"), u"aki");

            // This is registered before the key press that opens the icon dialog. The title shows
            // the second player's name as typed, although nothing has been stored yet.
            test::whenModal<fSelectIcon>([](fSelectIcon& icons) {
                EXPECT_EQ(icons.title(), u"アイコン設定 - Aki");
                click(control(icons, "picArea"), {1, 30});
                EXPECT_EQ(control<QLabel>(icons, "lbl2").text(), "選択されたアイコン： 2");
                test::doubleClick(control(icons, "picArea"), {201, 101});
            });
            test::pressKey(players, Qt::Key_2, Qt::AltModifier | Qt::KeypadModifier);
            // In the last name box Return accepts the dialog instead of moving on. The profiles
            // are stored at this point, so cancelling the preferences afterwards does not undo
            // them.
            test::pressKey(control(players, "txtUser3"), Qt::Key_Return);
        });
        click(dialog, "cmdPerson");
        click(dialog, "cmdCancel");
    });

    // The globals are emptied first, so the values checked below can only come from the store.
    gudtPlayers = {};
    SyncPlayerSettings(Sync::Load);
    EXPECT_THAT(gudtPlayers.Name, ElementsAre(u"aki", u"Aki", u"", u""));
    EXPECT_THAT(gudtPlayers.Icon, ElementsAre(0, 49, 2, 3));
    EXPECT_EQ(messages.size(), 1U);
}

TEST_F(Preferences, CancelledOrUnchangedProfilesStoreNothing) {
    const auto pickAnIconAndPress = [](fPerson& players, const char* button) {
        test::whenModal<fSelectIcon>([button](fSelectIcon& icons) {
            click(control(icons, "picArea"));
            click(icons, button);
        });
        click(players, "cmdIcon0");
    };
    // An icon accepted in the inner dialog is dropped when the players dialog is cancelled. The
    // second run is the reverse: the icon is refused, so OK finds nothing changed.
    openPlayers([&](fPerson& players) {
        pickAnIconAndPress(players, "cmdOk");
        click(players, "cmdCancel");
    });
    openPlayers([&](fPerson& players) {
        pickAnIconAndPress(players, "cmdCancel");
        click(players, "cmdOk");
    });

    EXPECT_EQ(gudtPlayers.Icon[0], 0);
    // An absent key proves that nothing was written, which reading back a 0 would not.
    EXPECT_EQ(platform::readSetting("Player", "Icon0"), std::nullopt);
    EXPECT_TRUE(messages.empty());
}

}  // namespace
}  // namespace tessa
