/*
 * Checks the kit's windows by comparing their pixels with the skin's pictures and by reading back
 * what they report. The fixture's window writes to a log, and told() hands over what has gathered
 * since it was last read, so an expectation also catches lines that should not have come. Random
 * choices and the work area are steered before the call that uses them. The theme tests write the
 * setting, call LoadTheme, and then give ApplySkin to a window that already exists.
 */
#include <QFile>
#include <QFileDialog>
#include <QWhatsThis>

#include "core/app_state.h"
#include "kit/skin/image_holder.h"
#include "kit/skin/theme.h"
#include "kit/windows/dialog.h"
#include "platform/settings.h"
#include "platform/steering.h"
#include "tests/kit/sample_test.h"

namespace tessa::test {
namespace {

using platform::fromQt;
using platform::Point;
using platform::Rect;

// The middle of a 15 pixel button, since 15 / 2 is 7.
constexpr Point kOnButton{7, 7};
// Left of the button and below it, so a release here is off the button in both directions.
constexpr Point kOffButton{-40, 60};

// The column of ButtonSheet that a title button shows.
std::string lookOf(const QWidget& window, const char* name, int glyphRow) {
    // The columns are 15 pixels apart and glyphRow is the top of the glyph's row, so the hover
    // look of row 45 is read from {30, 45, 15, 15}. The first look that matches is returned.
    for (const auto& [look, x] : {std::pair{"normal", 0}, {"pressed", 15}, {"hover", 30}})
        if (shows(pictureOf(window, name), {}, imageHolder().picButtons, {x, glyphRow, 15, 15})) return look;
    // Reached when the button shows none of the three columns, so a failed expectation prints this
    // word.
    return "none";
}

using Frame = SampleTest;

// The edges are 7 pixels wide and the title strip is 23 high, so at 900 x 600 the right edge
// starts at 893 and the bottom one at 593. Looking one tile further on, at 7 + 398 and 23 + 262,
// proves that the pictures repeat and are not drawn just once.
TEST_F(Frame, ItsPiecesSurroundTheWindowAtEverySize) {
    window.setWindowSize({900, 600});
    const platform::DeviceContext seen = screenshotOf(window);
    const fpic190& skin = imageHolder();
    EXPECT_TRUE(shows(seen, {7 + 398, 0}, skin.picTopBottom, {0, 0, 398, 23}));
    EXPECT_TRUE(shows(seen, {7 + 398, 23}, skin.picTopBottom, {0, 31, 398, 23}));
    EXPECT_TRUE(shows(seen, {7 + 398, 593}, skin.picTopBottom, {0, 24, 398, 7}));
    EXPECT_TRUE(shows(seen, {0, 23 + 262}, skin.picLeftRight, {0, 0, 7, 262}));
    EXPECT_TRUE(shows(seen, {893, 23 + 262}, skin.picLeftRight, {7, 0, 7, 262}));
    EXPECT_TRUE(shows(seen, {893, 593}, *loadSkinPicture(u"RightBottom"), {0, 0, 7, 7}));
    EXPECT_TRUE(shows(seen, {893 - 15, 6}, skin.picButtons, {0, 45, 15, 15}));
    EXPECT_TRUE(shows(seen, {893 - 31, 6}, skin.picButtons, {0, 30, 15, 15}));

    // The mask cuts the two top corners and leaves the bottom ones square.
    for (const QPoint cut : {QPoint(0, 0), QPoint(899, 0)}) EXPECT_FALSE(window.mask().contains(cut));
    for (const QPoint kept : {QPoint(3, 0), QPoint(0, 599), QPoint(899, 599)})
        EXPECT_TRUE(window.mask().contains(kept));

    // The first click falls on the left edge, as 3 is less than 7, and the second below the title
    // strip.
    click(window, {3, 100});
    click(window, {500, 35});
    EXPECT_EQ(told(), Told{}) << "the frame and the bar keep their clicks";
}

// The picture of the strip before the change is the reference: the pixels from 300 to 329 must
// differ from it, while the last 29 before 386 must not, because the title may not run under the
// buttons.
TEST_F(Frame, ALongTitleStopsBeforeTheButtons) {
    const platform::DeviceContext before = pictureOf(window, "picTop");
    window.setTitle(std::u16string(60, u'題'));
    EXPECT_FALSE(shows(pictureOf(window, "picTop"), {300, 0}, before, {300, 0, 30, 23}));
    EXPECT_TRUE(shows(pictureOf(window, "picTop"), {386 - 29, 0}, before, {386 - 29, 0, 29, 23}));
}

TEST_F(Frame, TheCloseBoxActsOnlyOnALeftPressReleasedOnIt) {
    QWidget& box = control(window, "picClose");
    // A right click leaves the box hovered and the window open. Had it closed the window, the log
    // read at the end would hold more than one line.
    click(box, Qt::RightButton);
    EXPECT_EQ(lookOf(window, "picClose", 45), "hover");
    movePointerTo(control(window, "picMin"), kOnButton);
    EXPECT_EQ(lookOf(window, "picClose", 45), "normal");
    EXPECT_EQ(lookOf(window, "picMin", 30), "hover");
    // A press on the box that is released elsewhere must not close the window.
    drag(box, {kOnButton, kOffButton});
    EXPECT_TRUE(window.isVisible());

    // While the button is held, the look follows the pointer: normal once it has left, pressed
    // again on its return. The release then counts, because it comes on the box.
    pressButton(box, kOnButton);
    movePointerTo(box, kOffButton);
    EXPECT_EQ(lookOf(window, "picClose", 45), "normal");
    movePointerTo(box, kOnButton);
    EXPECT_EQ(lookOf(window, "picClose", 45), "pressed");
    releaseButton(box, kOnButton);
    EXPECT_EQ(told(), Told{"unload"});
}

TEST_F(Frame, TheSecondButtonOfADialogAsksWhatsThis) {
    // This kind of second button has the glyph of row 15 and keeps its normal look under the
    // pointer.
    SampleDialog dialog({.secondButton = SecondButton::ContextHelpWithoutLooks});
    showWindow(dialog);
    movePointerTo(control(dialog, "picMin"), kOnButton);
    EXPECT_EQ(lookOf(dialog, "picMin", 15), "normal");
    click(dialog, "picMin");
    EXPECT_TRUE(QWhatsThis::inWhatsThisMode());
    // The mode belongs to the whole application, so leaving it on would disturb the tests that
    // follow.
    QWhatsThis::leaveWhatsThisMode();
}

TEST_F(Frame, RollingUpHidesTheControlsAndKeepsTheHeightForLater) {
    SampleDialog dialog;
    addButton(&dialog, "cmdOk", {10, 20, 73, 25}, u"OK", {});
    showWindow(dialog);
    doubleClick(dialog, {150, 10});
    // What remains is the title strip and the bottom edge, 23 + 7 = 30 pixels.
    EXPECT_EQ(dialog.mask().boundingRect(), QRect(0, 0, 300, 30));
    // The point lies in the rows 23 to 29 that the bottom edge now takes. It is also inside the
    // rectangle given for the button, which must not show through.
    EXPECT_EQ(dialog.childAt(20, 26)->objectName(), "picBottom");

    // A new size given while rolled up changes the width at once, but the height of 210 is kept
    // until the window is rolled down.
    dialog.setWindowSize({320, 210});
    EXPECT_EQ(dialog.size(), QSize(320, 30));
    doubleClick(dialog, {150, 10});
    EXPECT_EQ(dialog.size(), QSize(320, 210));
}

TEST_F(Frame, TheWindowSeesEachKeyOnceAndBeforeItsControls) {
    QLineEdit* box = addTextBox(&window, "txtAny", {20, 60, 100, 20}, 0);
    vorButton* deaf = addButton(&window, "cmdAny", {20, 90, 73, 25}, u"OK", {});
    // The same four lines are expected with the focus on a text box and on a button, so the window
    // hears of a key whether or not the control makes use of it.
    for (QWidget* focus : std::initializer_list<QWidget*>{box, deaf}) {
        focus->show();
        keyDown(*focus, Qt::Key_Q);
        repeatKey(*focus, Qt::Key_Q);
        keyUp(*focus, Qt::Key_Q);
        pressKey(*focus, Qt::Key_G);
        EXPECT_EQ(told(), (Told{"down Q", "repeat Q", "up Q", "down G"}));
    }
    // The press and the repeat of Q reached the box. G did not, although the window was told of
    // it, so a key that the window takes for itself goes no further.
    EXPECT_EQ(box->text(), "qq");
}

using Closing = SampleTest;

TEST_F(Closing, AMainWindowAsksOnceAndMayRefuse) {
    bool allowed = false;
    // Calling Unload from inside the question checks that it does not ask again, which would
    // otherwise recurse without end. The answer is captured by reference so that it can be changed
    // later.
    window.mayClose = [&] {
        window.tell(gblnMenuOpen ? "asked under a menu" : "asked");
        window.Unload();
        return allowed;
    };
    pressKey(window, Qt::Key_F4, Qt::AltModifier);
    openMenu(window, Menu::PlayFile);
    EXPECT_FALSE(window.close());
    // Both lines lack "under a menu", so the open menu is gone before the question is put.
    EXPECT_EQ(told(), (Told{"asked", "asked"}));
    EXPECT_TRUE(window.isVisible());

    allowed = true;
    window.Unload();
    // The second call must add neither a question nor another report to the shell.
    window.Unload();
    EXPECT_EQ(told(), (Told{"asked", "unload"}));
    EXPECT_EQ(shell.closed.size(), 1U);
    EXPECT_EQ(MainWindow::current(), nullptr);
}

TEST_F(Closing, TheNextMainWindowIsCurrentWhileTheOldOneLingers) {
    auto old = std::make_unique<SampleWindow>(shell, window.tell);
    old->Unload();
    const SampleWindow next(shell, window.tell);
    // The old window is destroyed after the new one has become current, and its destructor must
    // not clear or replace that entry.
    old.reset();
    EXPECT_EQ(MainWindow::current(), &next);
}

using Tools = SampleTest;

TEST_F(Tools, ADraggedToolReopensThereUntilItIsSentBack) {
    ToolSlot<SampleTool> tool;
    tool.show(window);
    // The tool moves by 100 to the left and 50 down. The stored 7800 is 15 times its new left edge
    // of 520.
    drag(*tool.get(), {{30, 10}, {-70, 60}});
    EXPECT_EQ(platform::readSetting("Tool", "Left"), u"7800");
    click(*tool.get(), "picClose");
    EXPECT_FALSE(tool);
    EXPECT_EQ(told(), Told{"tool unload"});

    tool.show(window);
    // The left double click rolls the tool up to 30 pixels. The right one, which sends a tool
    // back, has no effect in that state.
    doubleClick(*tool.get(), {30, 10});
    doubleClick(*tool.get(), {30, 10}, Qt::RightButton);
    EXPECT_EQ(fromQt(tool->geometry()), (Rect{520, 200, 120, 30}));

    // Once rolled down, the tool does go back, and its stored place is removed rather than
    // overwritten.
    doubleClick(*tool.get(), {30, 10});
    doubleClick(*tool.get(), {30, 10}, Qt::RightButton);
    EXPECT_EQ(fromQt(tool->geometry()), kSampleToolPlace);
    EXPECT_EQ(platform::readSetting("Tool", "Left"), std::nullopt);
}

using Placing = SampleTest;

TEST_F(Placing, AWindowIsPushedInsideTheWorkArea) {
    platform::steering::setWorkArea({10, 40, 600, 500});
    // The area reaches from 10 to 610 and from 40 to 540. The third window is pulled back to 610 -
    // 200 = 410 and 540 - 100 = 440. The last is larger than the area, and there the right and
    // bottom edges win: 610 - 700 = -90.
    const std::pair<Rect, Point> cases[] = {
        {{100, 100, 200, 100}, {100, 100}},
        {{-50, 0, 200, 100}, {10, 40}},
        {{500, 500, 200, 100}, {410, 440}},
        {{100, 100, 700, 600}, {-90, -60}},
    };
    for (const auto& [wanted, place] : cases) {
        PlaceInWorkArea(window, wanted.topLeft(), wanted.size());
        EXPECT_EQ(fromQt(window.geometry()), (Rect{place.x, place.y, wanted.width, wanted.height}));
    }
}

TEST_F(Placing, ADialogIsCentredOverTheMainWindowButNeverOutOfReach) {
    platform::steering::setWorkArea({0, 40, 1000, 700});
    SampleDialog dialog;
    CenterOverMainWindow(dialog);
    // The 300 x 200 dialog over the 400 x 300 window at 200,150 gives 200 + 50 and 150 + 50.
    EXPECT_EQ(dialog.pos(), QPoint(250, 200));

    window.move(200, 40);
    window.setRolledUp(true);
    CenterOverMainWindow(dialog);
    // Over a window 30 pixels high the middle would be 40 + (30 - 200) / 2 = -45, so the top is
    // held at the edge of the work area.
    EXPECT_EQ(dialog.pos(), QPoint(250, 40));

    window.Unload();
    CenterOverMainWindow(dialog);
    // Without a main window the work area serves instead: (1000 - 300) / 2 = 350 and 40 + (700 -
    // 200) / 2 = 290.
    EXPECT_EQ(dialog.pos(), QPoint(350, 290));
}

using Themes = SampleTest;

TEST_F(Themes, TheSettingChoosesTheThemeOrLeavesItToChance) {
    // No setting is stored yet, so the theme is drawn, and a fraction near one has to give the
    // last index without running past it.
    platform::steering::queueRandomFractions({0.99F});
    LoadTheme();
    EXPECT_EQ(glngTheme, 4);

    // The setting counts from one and the themes from zero, so 3 loads theme 2.
    writeSetting(setting::kMenuFrame, 3);
    LoadTheme();
    EXPECT_EQ(glngThemeBack, platform::rgb(250, 251, 230));
    EXPECT_EQ(gstrThemeFile, u"2.bmp");
    EXPECT_EQ(tileStyleOf(0, glngTheme), 2);
    EXPECT_EQ(tileStyleOf(2, glngTheme), 6);
}

TEST_F(Themes, AReskinnedWindowLooksLikeOneMadeInTheNewTheme) {
    const auto makeDialog = [] {
        // Both dialogs get the same draw. Otherwise they could show different rows of the
        // wallpaper and differ for a reason that has nothing to do with the skin.
        platform::steering::queueRandomFractions({0});
        auto dialog = std::make_unique<SampleDialog>();
        addButton(addFrame(dialog.get(), "frmAny", {10, 30, 200, 100}, u"枠"), "cmdOk", {10, 20, 73, 25},
                  u"OK", {});
        return dialog;
    };
    const auto reskinned = makeDialog();
    const platform::DeviceContext blue = screenshotOf(*reskinned);

    writeSetting(setting::kMenuFrame, 2);
    LoadTheme();
    ApplySkin(*reskinned);
    const platform::DeviceContext pink = screenshotOf(*makeDialog());
    EXPECT_TRUE(shows(screenshotOf(*reskinned), {}, pink, pink.bounds()));
    // Guards the comparison above, which would also hold if the theme had not changed at all.
    EXPECT_FALSE(shows(blue, {}, pink, pink.bounds()));
}

TEST_F(Themes, QtsOwnWindowsHighlightInTheThemesColours) {
    for (const int theme : {1, 4}) {
        writeSetting(setting::kMenuFrame, theme + 1);
        LoadTheme();
        // The dialog is made anew after LoadTheme, so it takes the palette of the theme just
        // loaded.
        const QPalette fileDialog = QFileDialog().palette();
        EXPECT_EQ(fromQt(fileDialog.color(QPalette::Highlight)), kThemes[theme].medium);
        EXPECT_EQ(fileDialog.color(QPalette::HighlightedText), Qt::black);
    }
}

TEST_F(Themes, MissingSkinFilesLeaveWhatWasThere) {
    const platform::DeviceContext buttons = imageHolder().picButtons;
    const platform::DeviceContext corner = pictureOf(window, "imgLeftTop");
    // QFile::remove takes away a file or a link but not a folder, so this entry has to be one of
    // those.
    QFile::remove(platform::toQt(gstrAppFolder) + "resource");
    writeSetting(setting::kMenuFrame, 2);
    LoadTheme();
    ApplySkin(window);
    EXPECT_TRUE(shows(imageHolder().picButtons, {}, buttons, buttons.bounds()));
    EXPECT_TRUE(shows(pictureOf(window, "imgLeftTop"), {}, corner, corner.bounds()));
}

TEST_F(Themes, ADialogShowsItsRowOfTheThemesWallpaperUnlessThatIsOff) {
    writeSetting(setting::kMenuFrame, 4);
    LoadTheme();
    platform::steering::queueRandomFractions({0.5F});
    SampleDialog dialog;
    // The second tile from the left is compared. The theme selects the column of the picture, 3 *
    // 94, and the drawn fraction the row at 200.
    EXPECT_TRUE(shows(dialog.dc(), {7 + 94, 23}, imageHolder().picWallPaper(), {3 * 94, 200, 94, 100}));

    gblnWallPaper = false;
    dialog.Form_Paint();
    // With the wallpaper off, the whole area has to be the plain theme colour, so no tile may be
    // left over from the first painting.
    EXPECT_TRUE(shows(dialog.dc(), {}, {300, 200, glngThemeBack}, {0, 0, 300, 200}));
}

}  // namespace
}  // namespace tessa::test
