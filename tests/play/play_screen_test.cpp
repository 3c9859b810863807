/*
 * Drives the title screen, the menus, the tool windows and the preferences with clicks, commands
 * and a clock moved by hand. Results are read from the pixels on the board, the globals, the
 * stored settings, and the messages and closed windows that the test shell records. What a dialog
 * or question is to be answered with has to be set up before the command that raises it, since the
 * command returns only after the answer.
 */
#include <QComboBox>
#include <QRadioButton>

#include "core/app_state.h"
#include "core/dialog_data.h"
#include "core/links.h"
#include "core/music.h"
#include "core/puzzle_data.h"
#include "core/theme_data.h"
#include "kit/dialogs/preferences_dialog.h"
#include "platform/pictures.h"
#include "platform/steering.h"
#include "tests/play/play_screen_fixture.h"
#include "tests/support/modal.h"

namespace tessa::test {
namespace {

using platform::DeviceContext;
using platform::Point;
using testing::ElementsAre;

constexpr Point kPlayButton{70, 300};
constexpr Point kMakeButton{170, 300};
constexpr Point kByeButton{260, 300};
constexpr Point kBarePicture{400, 50};

// Draws the picture over a copy of the screen. If that changes no pixel, the screen already showed
// the picture at that place; whatever lies around it has no influence.
bool shows(const DeviceContext& screen, const std::u16string& name, Point place = {}) {
    const DeviceContext picture = platform::loadPicture(gstrAppFolder + u"resource/" + name + u".bmp");
    DeviceContext expected = screen;
    expected.copy(place, picture);
    return std::ranges::equal(screen.pixels(), expected.pixels());
}

class PlayScreen : public PlayScreenTest {
protected:
    // The number of the picture that the play button shows, or a dot.
    char playButtonLook() const {
        for (const char16_t number : {u'1', u'2', u'3'}) {
            if (shows(picMain().dc(), std::u16string(u"ext/play") + number, {4, 267})) return char(number);
        }
        return '.';
    }

    void toggleAutoCheck() {
        // The handler is registered first because runCommand returns only once the dialog is
        // closed. The click flips the box, so the result depends on the setting before.
        whenModal<Opt>([](Opt& dialog) {
            click(dialog, "chkAuto");
            click(dialog, "cmdOk");
        });
        hand->runCommand(Item::Preferences);
    }
};

TEST_F(PlayScreen, AHoveredButtonBlinksAndAPressReleasedElsewhereDoesNothing) {
    EXPECT_TRUE(shows(picMain().dc(), u"ext/title"));
    moveTo(kPlayButton);
    std::string looks;
    for (int step = 0; step < 14; ++step) {
        // The look is sampled before each wait, at 0, 75, 150 and so on up to 975. The button thus
        // shows picture 2 until the sample at 150, picture 1 at 225, none of the three from 300 to
        // 675, and then the same in reverse.
        looks += playButtonLook();
        wait(75);
    }
    EXPECT_EQ(looks, "2221......1222");

    press(Qt::LeftButton, kPlayButton);
    wait(75);
    EXPECT_EQ(playButtonLook(), '3');
    moveTo(kByeButton);
    // Both places are buttons, yet neither acts: the play button was left before the release, and
    // the exit button was never pressed.
    release(Qt::LeftButton, kByeButton);
    EXPECT_TRUE(shows(picMain().dc(), u"ext/title"));
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(shell.exitQuestions, 0);
}

TEST_F(PlayScreen, ATipComesAMinuteAfterTheLastPress) {
    wait(50'000);
    clickAt(kBarePicture);
    // The click came at 50 seconds, so at 109 there is still no tip; it is due at 110, a minute
    // after the click. The fractions are queued only for that last second, so that no earlier draw
    // can use them up.
    wait(59'000);
    EXPECT_EQ(hand->statusText(), u"");

    platform::steering::queueRandomFractions({0.5F, 0.99F});  // the piece of music, and the tip
    wait(1000);
    EXPECT_EQ(hand->statusText(), u"手がかりを使うとランキングの入力は出来ません。");
}

TEST_F(PlayScreen, TheExitButtonAsksFirst) {
    shell.exitConfirmed = false;
    clickAt(kByeButton);
    EXPECT_TRUE(shell.closed.empty());
    EXPECT_EQ(glngAppState, AppState::BackToTitle);
    EXPECT_TRUE(shows(picMain().dc(), u"ext/title"));

    shell.exitConfirmed = true;
    clickAt(kByeButton);
    EXPECT_THAT(shell.closed, ElementsAre(hand.get()));
    EXPECT_FALSE(gblnPlayUp);
}

TEST_F(PlayScreen, TheMakeButtonGivesWayToTheEditorForASizeThatFitsTheDesktop) {
    platform::steering::setWorkArea({0, 0, 1015, 600});
    // Nothing has confirmed a size yet, so this click neither closes the screen nor adds a
    // message. The one message below belongs to the second click.
    clickAt(kMakeButton);
    glngNewWidth = 100;
    glngNewHeight = 55;
    shell.sizeDialog = [] { gblnSizeOK = true; };
    clickAt(kMakeButton);
    EXPECT_TRUE(shell.closed.empty());
    EXPECT_THAT(takeMessages(),
                ElementsAre(u"画面サイズが狭いため、この大きさのパズルを開くことができません。"));

    // The width stays at 100, so the height alone decides: 55 rows are refused in this work area
    // and 50 are accepted.
    glngNewHeight = 50;
    clickAt(kMakeButton);
    EXPECT_THAT(shell.closed, ElementsAre(hand.get()));
    EXPECT_EQ(shell.exitQuestions, 0);
    EXPECT_EQ(glngAppState, AppState::DrawingEditor);
    EXPECT_EQ(glngPuzzleHeight, 50);
}

TEST_F(PlayScreen, WhatRollingUpTakesAwayComesBack) {
    play();
    // A painted cell gives Undo something to take back, and the shortcut prepares
    // TemporaryRestore. Without them these items could be disabled even when the window is not
    // rolled up.
    paint({"#"});
    type(Qt::Key_C, Qt::ControlModifier);
    const Mini* thumbnail = hand->findChild<Mini*>();

    for (const bool rolledUp : {true, false}) {
        hand->setRolledUp(rolledUp);
        for (const Item item : {Item::Open, Item::TemporaryRestore, Item::Undo, Item::Hint})
            EXPECT_NE(enabled(item), rolledUp) << static_cast<int>(item);
        EXPECT_NE(thumbnail->isVisible(), rolledUp);
        EXPECT_EQ(glngMusicScene, rolledUp ? Scene::None : Scene::Play);
    }
}

TEST_F(PlayScreen, AToolWindowThatWasSwitchedOffStaysAway) {
    play();
    hand->runCommand(Item::ShowThumbnail);
    // Opening another puzzle must not bring the thumbnail back. The live flag, the stored setting
    // and the check mark have to agree, and the toolbar stays as it was.
    play();
    EXPECT_FALSE(gblnMiniOpen || readSetting(setting::kMenuMini) || menuItem(Item::ShowThumbnail).Checked);
    EXPECT_TRUE(gblnPlayToolbarOpen && menuItem(Item::ShowToolbar).Checked);

    hand->runCommand(Item::ShowThumbnail);
    hand->runCommand(Item::ShowToolbar);
    EXPECT_TRUE(gblnMiniOpen && readSetting(setting::kMenuMini));
    EXPECT_FALSE(gblnPlayToolbarOpen || readSetting(setting::kMenuToolBoxi));
}

TEST_F(PlayScreen, CancellingThePreferencesTakesTheLiveChangesBack) {
    play();
    paint({"##.#"});
    picMain().RepaintBoard();
    // This is a copy of the pixels, taken after a full repaint, so later drawing does not alter
    // it.
    const DeviceContext before = picMain().dc();
    const int theme = glngTheme;

    whenModal<Opt>([&](Opt& dialog) {
        // The button names count from 1 while the theme counts from 0. Theme 0 therefore selects
        // optBorder2, and the last theme wraps round to optBorder1.
        dialog.findChild<QRadioButton*>(QString("optBorder%1").arg((theme + 1) % kThemeCount + 1))->click();
        control<QComboBox>(dialog, "cmbBlock").setCurrentIndex(2);
        control<QComboBox>(dialog, "cmbMasu").setCurrentIndex(2);
        EXPECT_NE(glngTheme, theme);
        EXPECT_FALSE(std::ranges::equal(picMain().dc().pixels(), before.pixels()));
        // Closing without OK is what has to undo the theme, the picture and the settings.
        dialog.Unload();
    });
    hand->runCommand(Item::Preferences);

    EXPECT_EQ(glngTheme, theme);
    EXPECT_TRUE(std::ranges::equal(picMain().dc().pixels(), before.pixels()));
    for (const auto& key : {setting::kMenuFrame, setting::kMenuMasu, setting::kMenuCross2})
        EXPECT_EQ(readSetting(key), key.fallback) << key.name;
    wait(1000);
    EXPECT_EQ(picStatus().clock(), u"0'01");
}

TEST_F(PlayScreen, SwitchingTheAutomaticCheckOnExaminesTheBoardIfThereIsOne) {
    // There is no board on the title screen, so these toggles only change the setting. The
    // unmarked row below shows that an odd number of them leaves the check off.
    toggleAutoCheck();
    toggleAutoCheck();
    toggleAutoCheck();
    play();
    paint({"##.#", "....", "###."});
    EXPECT_EQ(rowMarks(0), "..");

    toggleAutoCheck();
    // Row 0 fits its clue 2 1. Row 1 is still empty, so its 1 stays unmarked. Row 2 fits its
    // single clue 3, which sits in the last of the two slots.
    EXPECT_THAT((std::array{rowMarks(0), rowMarks(1), rowMarks(2)}), ElementsAre("vv", "..", ".v"));
}

TEST_F(PlayScreen, TheHelpMenuAsksBeforeItOpensAPage) {
    answers = {Answer::Cancel, Answer::Ok};
    // The product page is cancelled and the help page confirmed. The mail link opens without a
    // question, hence two messages and two links.
    for (const Item item : {Item::ProductPage, Item::HelpContents, Item::SupportMail}) hand->runCommand(item);
    EXPECT_EQ(messages.size(), 2U);
    EXPECT_THAT(platform::steering::openedLinks(), ElementsAre(helpPageLink(), supportMailLink()));
}

// The desktop tells only once the command has ended, and the warning does not come over another dialog.
TEST_F(PlayScreen, APageThatCannotBeOpenedIsNamedSoThatItCanBeOpenedByHand) {
    platform::steering::refuseLinks(true);
    answers = {Answer::Ok, Answer::Ok};
    hand->runCommand(Item::HelpContents);
    EXPECT_EQ(messages.size(), 1U);
    whenModal<Opt>([&](Opt& dialog) {
        // The refusal is due by now, but the warning is held back while the dialog is open and
        // comes after it has closed.
        wait(1000);
        EXPECT_EQ(messages.size(), 1U);
        click(dialog, "cmdCancel");
    });
    hand->runCommand(Item::Preferences);
    wait(200);
    ASSERT_EQ(messages.size(), 2U);
    EXPECT_EQ(messages[1].text,
              u"ヘルプ画面を表示できませんでした。\r\n次の" +
                  std::u16string(helpPageLink().starts_with(u"file:") ? u"ファイル" : u"アドレス") +
                  u"をブラウザで開いてください。\r\n\r\n" + shownAddress(helpPageLink()));
    EXPECT_EQ(messages[1].style, Ask::Warning);

    // A refused mail link gives no warning, so the count stays at 2.
    hand->runCommand(Item::SupportMail);
    wait(200);
    EXPECT_EQ(messages.size(), 2U);
}

// The desktop can tell after the player has left for the editor, whose window the warning must not come over.
TEST_F(PlayScreen, APageThatCannotBeOpenedIsNotNamedOnceTheScreenHasGivenWay) {
    platform::steering::refuseLinks(true);
    hand->runCommand(Item::ProductPage);
    glngAppState = AppState::DrawingEditor;
    hand->Unload();
    ASSERT_THAT(shell.closed, ElementsAre(hand.get()));
    wait(1000);
    // The one message is the question asked before opening the page; no warning follows it.
    EXPECT_EQ(messages.size(), 1U);
}

TEST_F(PlayScreen, TheDemoCyclesThroughItsSlidesUntilTheFirstPress) {
    Stage stage(*hand, *hand);
    stage.board.resize(480, 360);
    TitleScreen title(stage);
    title.show();

    for (int step = 0; step < 19; ++step) {
        // Each fraction is the middle of a ninth, so rounding cannot push it into the next one:
        // step 4 gives 4.5 / 9 = 0.5. The 19 steps are two rounds of nine and one more, so the
        // last is step 18, which selects the first slide again.
        platform::steering::queueRandomFractions({(static_cast<float>(step % 9) + 0.5F) / 9});
        title.showNextDemoSlide();
    }
    // Hovering over a button's place does not disturb the demo; the slide is still there 750
    // later.
    title.pointerMoved(kPlayButton);
    wait(750);
    EXPECT_TRUE(shows(stage.board.dc(), u"AutoDemo/Demo01"));

    const PointerEvent click{kByeButton, Qt::LeftButton};
    // The press falls on the exit button's place but only ends the demo, so the release yields no
    // choice.
    title.pointerPressed(click);
    EXPECT_EQ(title.pointerReleased(click), std::nullopt);
    EXPECT_TRUE(shows(stage.board.dc(), u"AutoDemo/title"));
}

}  // namespace
}  // namespace tessa::test
