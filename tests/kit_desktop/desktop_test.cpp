/*
 * Runs the sample program as a separate process on an X server of its own and works it with real
 * pointer and key input. Results come back in two ways: the lines that the sample prints, read
 * strictly in order, and the places, titles and stacking of its windows as the server sees them.
 * Both lag behind the input, so the helpers wait for a state before the next input depends on it.
 * Many tests end by typing a key, which proves that the main window has the keyboard and that no
 * stray line was printed.
 */
#include <gmock/gmock.h>

#include "tests/kit/sample_windows.h"
#include "tests/support/x_server.h"

namespace tessa::test {
namespace {

using platform::Point;
using platform::Rect;
using testing::ElementsAre;

// All points are screen coordinates derived from the places where the sample puts its windows.
// With the corner at 200,150 the title bar is clicked at 350,160.
constexpr Point kCorner = kSamplePlace.topLeft();
constexpr Point kTitleBar = kCorner + Point{150, 10};
constexpr Point kInWindow = kCorner + Point{350, 280};
constexpr Point kInTool = kSampleToolPlace.topLeft() + Point{60, 60};

// The titles on the menu bar are 75 pixels apart, so title 2 is clicked 40 + 150 = 190 pixels from
// the window's left edge.
constexpr Point title(int number) {
    return kCorner + Point{40 + 75 * number, 35};
}

// Starts a fresh server and sample for each test and waits until both windows stand in their
// places, so that a test can begin with input at once.
class Desktop : public testing::Test {
protected:
    Desktop() {
        x.waitForFocus(u"Sample");
        EXPECT_TRUE(standsAt(u"Sample", kSamplePlace));
        EXPECT_TRUE(standsAt(u"Tool", kSampleToolPlace));
    }

    // The sample tells everything in order, so a line that should not come fails the next expectation.
    void expectTold(std::initializer_list<const char*> lines) {
        // A missing line reads as "nothing". ASSERT_EQ leaves this helper at the first mismatch,
        // but the test itself goes on.
        for (const char* line : lines) ASSERT_EQ(sample->nextLine().value_or("nothing"), line);
    }

    void expectKeysReachTheWindow() {
        x.keys("q");
        expectTold({"down Q", "up Q"});
    }

    testing::AssertionResult standsAt(std::u16string_view name, Rect place) const {
        // Keeps the place seen at the last attempt, so that a failure can report where the window
        // really stood.
        Rect seen;
        if (eventually([&] { return (seen = x.window(name).value_or(XWindow{}).place) == place; }))
            return testing::AssertionSuccess();
        return testing::AssertionFailure()
               << "it stands at " << seen.x << "," << seen.y << " " << seen.width << " x " << seen.height;
    }

    // Waits for a menu whose top left corner is there.
    void waitForMenuAt(Point corner) const {
        EXPECT_TRUE(eventually([&] { return x.popup().value_or(XWindow{}).place.topLeft() == corner; }));
    }
    // Keys sent before a menu has opened may reach the bar in its place.
    void waitForBarMenu(int number) const { waitForMenuAt(barMenuCorner(number)); }
    // Waits for the menu, and gives a point in one of its rows.
    Point rowOfMenuAt(Point corner, int row) const {
        // Rows are 18 pixels high and the first is hit 12 below the corner, so row 2 is hit at 12
        // + 36 = 48.
        constexpr int kRowHeight = 18;
        waitForMenuAt(corner);
        return corner + Point{40, 12 + kRowHeight * row};
    }
    Point rowOfBarMenu(int number, int row) const { return rowOfMenuAt(barMenuCorner(number), row); }
    static constexpr Point barMenuCorner(int number) { return kCorner + Point{7 + 75 * number, 46}; }

    // The list of windows runs from the back to the front.
    std::u16string frontTitle() const { return x.windows().back().title; }

    // The server is declared before the program, so it is running when the program starts and
    // outlives it at the end.
    XServer x;
    std::unique_ptr<ChildProcess> sample = x.start(TESSA_KIT_SAMPLE);
};

TEST_F(Desktop, AWindowIsDraggedAndRolledUpByItsTitleBar) {
    // The drag goes through a point in between and ends 130 to the left and 240 down, which takes
    // the corner from 200,150 to 70,390.
    x.drag({kTitleBar, kTitleBar + Point{-20, 90}, kTitleBar + Point{-130, 240}});
    expectTold({"released at 70,390"});
    EXPECT_TRUE(standsAt(u"Sample", {70, 390, 400, 300}));

    x.doubleClick({120, 400});
    EXPECT_TRUE(standsAt(u"Sample", {70, 390, 400, 30}));
    // Far from the first pair of clicks, so that the four clicks cannot run together.
    x.doubleClick({320, 400});
    EXPECT_TRUE(standsAt(u"Sample", {70, 390, 400, 300}));
}

TEST_F(Desktop, AMainWindowMinimisesWithItsToolAndComesBackFromTheTaskList) {
    // The id is noted now because a minimised window is no longer in the list of windows.
    const std::uint32_t id = x.window(u"Sample")->id;
    // In a window 400 wide the second button starts at 393 - 31 = 362, so this hits its middle.
    x.click(kCorner + Point{370, 13});
    EXPECT_TRUE(eventually([&] { return x.windows().empty(); }));
    // The tool vanishes with its owner and has no entry of its own.
    EXPECT_THAT(x.taskList(), ElementsAre(u"Sample"));

    x.xdotool(QString("windowactivate %1").arg(id));
    x.waitForFocus(u"Sample");
    EXPECT_TRUE(standsAt(u"Sample", kSamplePlace));
    EXPECT_TRUE(standsAt(u"Tool", kSampleToolPlace));
    expectKeysReachTheWindow();

    x.keys("alt+F4");
    expectTold({"unload"});
    EXPECT_EQ(sample->exitCode(), 0);
}

TEST_F(Desktop, APressOnATitleDraggedToAnItemChoosesIt) {
    x.movePointer(title(0));
    x.xdotool("mousedown 1");
    // Called for its wait alone: the pointer may not move on before the menu is up.
    rowOfBarMenu(0, 0);
    x.movePointer(title(1));
    x.movePointer(rowOfBarMenu(1, 2));
    x.xdotool("mouseup 1");
    expectTold({"menu 0", "menu 1", "item 12"});
    expectKeysReachTheWindow();
}

TEST_F(Desktop, AClickedMenuStaysOpenAndFollowsThePointerAlongTheBar) {
    x.click(title(0));
    // Title 2 is passed over, and the menu follows the pointer straight from 1 to 3.
    for (const int number : {0, 1, 3}) {
        x.movePointer(title(number));
        rowOfBarMenu(number, 0);
    }
    x.click(rowOfBarMenu(3, 1));
    expectTold({"menu 0", "menu 1", "menu 3", "item 31"});

    // A click elsewhere only closes it, on the program's windows or off them.
    for (const Point elsewhere : {kInWindow, kInTool, Point{5, 5}}) {
        x.click(title(2));
        rowOfBarMenu(2, 0);
        x.click(elsewhere);
        EXPECT_TRUE(eventually([&] { return !x.popup(); }));
        // The click that closes the menu is swallowed. Otherwise "window pressed" or "tool
        // pressed" would come before the next line.
        expectTold({"menu 2"});
    }
    expectKeysReachTheWindow();
}

TEST_F(Desktop, AltArrowsAndAccessLettersWorkTheMenus) {
    // Releasing Alt opens menu 0 and Right moves on to menu 1. The first Down marks row 0 and the
    // second row 1, hence item 11.
    x.keys("Alt_L Right Down");
    waitForBarMenu(1);
    x.keys("Down Return");
    expectTold({"menu 0", "menu 1", "item 11"});
    x.keys("alt+h");
    waitForBarMenu(3);
    x.keys("a");
    expectTold({"menu 3", "item 33"});

    // None of these releases of Alt opens a menu.
    x.keys("F10 Alt_L alt+k ctrl+alt+shift+g");
    expectTold({"menu 0", "down G"});
    x.keys("alt+Tab");
    x.waitForFocus(u"Sample");
    expectKeysReachTheWindow();
}

TEST_F(Desktop, AHeldKeyRepeatsWithoutBeingReleased) {
    x.xdotool("keydown q");
    expectTold({"down Q"});
    for (int repeat = 0; repeat < 10; ++repeat) expectTold({"repeat Q"});
    x.xdotool("keyup q");

    // Repeats may already be waiting when the key is released, so they are read away up to the
    // first other line. If nothing more comes, the loop ends too and the expectation fails.
    std::optional<std::string> line;
    while ((line = sample->nextLine()) == "repeat Q") continue;
    EXPECT_EQ(line, "up Q");
}

TEST_F(Desktop, APopupWorksFromAReleaseAndFromAPressOnATool) {
    x.click(kInWindow, 3);
    // The menu opens one pixel right of and below the pointer.
    x.click(rowOfMenuAt(kInWindow + Point{1, 1}, 1));
    expectTold({"item 131"});

    x.click(kInTool, 3);
    rowOfMenuAt(kInTool + Point{1, 1}, 0);
    // Up in a menu that has just opened goes to its last row.
    x.keys("Up Return");
    expectTold({"item 42"});
    expectKeysReachTheWindow();
}

TEST_F(Desktop, AToolWindowTakesClicksWhileItsOwnerKeepsTheKeys) {
    x.click(kInTool);
    expectTold({"tool pressed"});
    expectKeysReachTheWindow();

    // The tool moves by -220 and 140, from 620,150 to 400,290, and now lies over the main window.
    x.drag({{650, 160}, {500, 200}, {430, 300}});
    EXPECT_TRUE(standsAt(u"Tool", {400, 290, 120, 100}));
    x.click(kInWindow);
    // This point is inside both windows. That the tool gets it, even after a click on the main
    // window, shows that the tool stays in front of its owner.
    x.click({460, 350});
    expectTold({"window pressed", "tool pressed"});
    expectKeysReachTheWindow();
}

TEST_F(Desktop, DialogsStayInFrontTakeTheKeysAndBlockEverythingElse) {
    x.keys("alt+p s");
    expectTold({"menu 2"});
    const XWindow nameBox = x.waitForFocus(u"Tessarandine");
    // Centred over the main window: 200 + (400 - 380) / 2 = 210 and 150 + (300 - 152) / 2 = 224.
    EXPECT_EQ(nameBox.place, (Rect{210, 224, 380, 152}));

    x.keys("a alt+F4");
    const XWindow question = x.waitForFocus(u"Question");
    // None of these clicks may print anything, which the next expected line, "name a/b", confirms.
    for (const Point blocked : {kInTool, kInWindow, nameBox.place.topLeft() + Point{20, 10}})
        x.click(blocked);
    x.waitForFocus(u"Question");
    EXPECT_TRUE(eventually([&] { return frontTitle() == u"Question"; }));

    x.drag({question.place.topLeft() + Point{50, 10}, question.place.topLeft() + Point{50, 210}});
    EXPECT_TRUE(eventually([&] { return x.window(u"Question")->place.y == question.place.y + 200; }));
    // Answering no returns to the name box with the typed letter still in it.
    x.keys("n");
    x.waitForFocus(u"Tessarandine");
    EXPECT_EQ(frontTitle(), u"Tessarandine");
    x.keys("alt+c b Return");
    expectTold({"name a/b"});
    x.waitForFocus(u"Sample");
    expectKeysReachTheWindow();
}

}  // namespace
}  // namespace tessa::test
