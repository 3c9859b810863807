/*
 * Runs the installed program on an X server, drives it with keys and clicks, and judges it by its
 * windows, its exit code and the files it leaves. The fixture installs the build into a scratch
 * folder and then renames that folder, so the program always starts from a place it was not
 * installed to. Tests load a puzzle file before the run and again after the exit, because the
 * program keeps saved games and rankings in the puzzle file itself.
 */
#include <gmock/gmock.h>

#include <QDir>

#include "core/app_state.h"
#include "core/drawing_file.h"
#include "core/puzzle_file.h"
#include "core/settings.h"
#include "kit/dialogs/message_box.h"
#include "platform/qt_bridge.h"
#include "solver/driver.h"
#include "tests/support/running_game.h"
#include "tests/support/windows.h"

namespace tessa::test {
namespace {

using platform::Point;
using platform::toQt;
using testing::ElementsAre;

// The solution, as the analysis finds it: a colour picture may colour white cells too.
std::vector<Point> blackCellsOf(const PuzzleFile& puzzle) {
    constexpr int kCellSize = 10;
    // The solver leaves its answer in these arrays, so BoardGrid holds the solution only after
    // analyse() has run.
    PuzzleArrays arrays(puzzle.clues, ClueAreas::Hidden, kCellSize);
    SolverObserver observer;
    // An ASSERT would not compile here, as it needs a function that returns void. After a failure
    // the function still returns whatever cells are black.
    EXPECT_EQ(analyse(arrays, observer).outcome, Outcome::Solved);

    std::vector<Point> cells;
    for (int row = 0; row < puzzle.height(); ++row) {
        for (int col = 0; col < puzzle.width(); ++col) {
            if (arrays.BoardGrid.at(col, row) == Cell::Black) cells.push_back({col, row});
        }
    }
    return cells;
}

// The window manager holds a click for a moment, in which a key could overtake it.
void blacken(const RunningGame& game, Point cell) {
    game.click(cell);
    // A failed ASSERT ends only this function; the calling test is marked as failed but goes on.
    ASSERT_TRUE(eventually([&] { return game.showsBlack(cell); }));
}

// A program folder that was installed in one place and moved to another.
class InstalledGame : public WindowTest {
protected:
    explicit InstalledGame(NewWindows newWindows = NewWindows::Focused) : x({1280, 900}, newWindows) {
        // Written before any game starts. says() turns the wallpaper off for its own box too, so
        // the two pictures can be compared pixel by pixel.
        presetSettings(x, "[Menu]\nWallPaper=0\n");
        install(scratch.path(u"installed"));
        // The new name has a space and Japanese letters in it, so every path below the program's
        // folder carries both.
        EXPECT_TRUE(QDir().rename(toQt(scratch.path(u"installed")), toQt(scratch.path(u"別の 場所"))));
    }

    // Also called a second time on a folder in which the program has already been used.
    void install(const std::u16string& prefix) const {
        const auto cmake = x.start(TESSA_CMAKE, {"--install", TESSA_BUILD_DIR, "--prefix", toQt(prefix)});
        ASSERT_EQ(cmake->exitCode(), 0);
    }

    // Plays the puzzle that is opening up to the ranking list, which it closes.
    void solve(RunningGame& game, const PuzzleFile& puzzle, const std::vector<Point>& cells) const {
        // The cells must not be empty: front() and subspan(1) both need a first one. That cell
        // goes to beginPlaying(), so the loop starts at the second.
        game.beginPlaying(puzzle, cells.front());
        // No key falls between these clicks, so they do without the wait that blacken() makes.
        for (const Point cell : std::span(cells).subspan(1)) game.click(cell);

        game.confirm(puzzle.info.answer);
        game.nextWindow(kAppTitle);
        // Enters the name Aki and the comment yay, which the tests then look for in ranking[0].
        x.keys("A k i Return y a y Return");
        game.nextWindow(u"ランキング");
        x.keys("alt+F4");
    }

    // Whether a message box on the screen shows what the program's box shows for that text.
    bool says(const XWindow& shown, std::u16string_view text) const {
        // The expected box is built in the test's own process from these globals, so they are set
        // before it is made.
        gudtMsgBox = {.Message = std::u16string(text), .Style = Ask::Error};
        gblnWallPaper = false;
        MsgBoxEx expected;
        expected.Form_Paint();
        const QRect label = control(expected, "lblMsg").geometry();
        const platform::DeviceContext wanted = platform::fromQt(expected.grab(label).toImage());
        // The label's place is relative to its box. With the window at (400, 300) and the label at
        // (60, 20), the screenshot starts at (460, 320).
        const Point corner = shown.place.topLeft() + platform::fromQt(label.topLeft());
        // A window can be on the screen before its text is painted, so the screenshot is repeated
        // until it matches.
        return eventually([&] {
            return x.screenshot({corner.x, corner.y, label.width(), label.height()}) == wanted;
        });
    }

    // The order of these members matters: folder and firstPuzzle are initialised from the ones
    // above them, and scratch, being first, outlives the X server.
    TempFolder scratch;
    XServer x;
    const std::u16string folder = scratch.path(u"別の 場所/");
    const std::u16string firstPuzzle = folder + u"パズル/1_入門/puzzle001.tq4";
};

// There the program alone hands the keys from window to window.
class OnADesktopThatFocusesNoNewWindow : public InstalledGame {
protected:
    OnADesktopThatFocusesNoNewWindow() : InstalledGame(NewWindows::Unfocused) {}
};

// No click is made after the editor is open, so a key reaches its window only if the program has
// passed the focus on.
TEST_F(OnADesktopThatFocusesNoNewWindow, TheKeysGoToTheWindowThatIsUpWithoutAClick) {
    RunningGame game(x, folder);
    game.openEditor(10);
    x.keys("alt+f r");
    game.confirm(kAppTitle);
    game.nextMainWindow(kAppTitle);

    // A file dialog, and the exit's question, each give the keys back as they close.
    x.keys("ctrl+n");
    game.nextWindow();
    x.keys("Escape");
    game.mainWindow();
    x.keys("alt+F4");
    game.nextWindow(kAppTitle);
    x.keys("Escape");
    game.mainWindow();
    // Opens the file dialog once more, which works only if the main window got the keys back after
    // the exit's question was refused.
    x.keys("ctrl+n");
    game.nextWindow();
    x.keys("Escape");
    EXPECT_EQ(game.exit(), 0);
}

TEST_F(InstalledGame, AShippedPuzzleIsSolvedFromTheTitleScreenToTheRankingInItsFile) {
    // Loaded before the run, which writes the ranking into this same file. The clues are compared
    // at the end to show that they came through.
    const PuzzleFile shipped = loadPuzzleFile(firstPuzzle);
    RunningGame game(x, folder);
    game.chooseFirstPuzzle();
    solve(game, shipped, blackCellsOf(shipped));
    EXPECT_EQ(game.exit(), 0);

    const PuzzleFile solved = loadPuzzleFile(firstPuzzle);
    EXPECT_EQ(solved.ranking[0].name, u"Aki");
    EXPECT_EQ(solved.ranking[0].comment, u"yay");
    EXPECT_THAT(solved.ranking[0].time, testing::AllOf(testing::Gt(0), testing::Lt(300'000)));
    EXPECT_TRUE(solved.ranking[1].empty());
    EXPECT_NE(solved.solvedBy, 0);
    EXPECT_EQ(solved.clues.columns, shipped.clues.columns);
}

TEST_F(InstalledGame, ASavedGameIsFoundAfterTheExitAndAnotherInstallation) {
    const PuzzleFile shipped = loadPuzzleFile(firstPuzzle);
    {
        RunningGame game(x, folder);
        game.chooseFirstPuzzle();
        game.beginPlaying(shipped, {1, 1});
        blacken(game, {7, 2});
        x.keys("ctrl+s");
        EXPECT_EQ(game.exit(), 0);
    }
    EXPECT_GT(loadPuzzleFile(firstPuzzle).playTime, 0);
    // The saved game lies in a puzzle file inside this folder, so the expectations below hold only
    // if installing again does not put the shipped file in its place.
    install(folder);

    RunningGame game(x, folder, firstPuzzle);
    game.beginPlaying(shipped, {4, 8});
    EXPECT_TRUE(game.showsBlack({1, 1}));
    EXPECT_TRUE(game.showsBlack({7, 2}));
    // This is {7, 2} with column and row exchanged, so a board that was saved or read the wrong
    // way round is noticed.
    EXPECT_FALSE(game.showsBlack({2, 7}));
    x.keys("ctrl+s");
    EXPECT_EQ(game.exit(), 0);
    // Two cells come from the first run, {1, 1} and {7, 2}, and {4, 8} from the second.
    EXPECT_EQ(std::ranges::count(loadPuzzleFile(firstPuzzle).board, Cell::Black), 3);
}

TEST_F(InstalledGame, APuzzleIsDrawnVerifiedSavedAndThenPlayed) {
    const std::vector<Point> drawn{{2, 3}, {3, 3}, {4, 3}, {2, 4}, {2, 5}};
    RunningGame game(x, folder);
    game.openEditor(10);
    for (const Point cell : drawn) blacken(game, cell);
    x.keys("ctrl+t");
    game.confirm(u"パズル検証の結果");

    game.mainWindow();
    x.keys("ctrl+s");
    game.chooseFile(scratch.path(u"mine.mo4"));
    // One save writes two files, the drawing under the chosen name and the puzzle beside it with
    // its own ending. The puzzle is awaited because it is loaded next.
    ASSERT_TRUE(eventually([this] { return platform::isFile(scratch.path(u"mine.tq4")); }));
    const PuzzleFile mine = loadPuzzleFile(scratch.path(u"mine.tq4"));
    // The drawn rows have clues of 3, 1 and 1, which make 5, the number of drawn cells.
    ASSERT_EQ(mine.clues.rows.total(), std::ssize(drawn));
    EXPECT_EQ(loadDrawingFile(scratch.path(u"mine.mo4")).width, 10);

    game.mainWindow();
    x.keys("alt+f r");
    game.confirm(kAppTitle);
    game.nextMainWindow(kAppTitle);
    x.keys("ctrl+n");
    game.chooseFile(scratch.path(u"mine.tq4"));
    solve(game, mine, drawn);
    EXPECT_EQ(game.exit(), 0);
    EXPECT_EQ(loadPuzzleFile(scratch.path(u"mine.tq4")).ranking[0].name, u"Aki");
}

TEST_F(InstalledGame, ADamagedFileGetsItsMessageAndStaysAsItIs) {
    platform::Bytes damaged = platform::readFile(firstPuzzle);
    // Half of a real puzzle begins as it should and then breaks off, so reading fails for want of
    // data.
    damaged.resize(damaged.size() / 2);
    const std::u16string path = scratch.write(u"damaged.tq4", damaged);

    RunningGame game(x, folder);
    x.keys("ctrl+n");
    game.chooseFile(path);
    EXPECT_TRUE(says(game.nextWindow(kAppTitle),
                     u"エラーが発生しました。\r\rエラー番号  62\r\rファイルにこれ以上データがありません。"));
    x.keys("Return");
    game.mainWindow();
    // Saving after the failed opening must not touch the file, whose bytes are compared after the
    // exit.
    x.keys("ctrl+s");
    EXPECT_EQ(game.exit(), 0);
    EXPECT_EQ(platform::readFile(path), damaged);
}

TEST_F(InstalledGame, ASecondInstanceRestoresAndRaisesTheFirstAndEnds) {
    RunningGame game(x, folder);
    const XWindow first = game.mainWindow();
    x.xdotool("windowminimize " + QString::number(first.id));
    // Once no window is left on the screen, finding the main window again shows that the second
    // start brought it back.
    ASSERT_TRUE(eventually([this] { return x.windows().empty(); }));

    EXPECT_EQ(x.start(toQt(folder + u"tessa"), {toQt(firstPuzzle)})->exitCode(), 0);
    EXPECT_EQ(game.mainWindow().place, first.place);
    // A single entry shows that the second instance left no window of its own.
    EXPECT_THAT(x.taskList(), ElementsAre(kAppTitle));
    EXPECT_EQ(game.exit(), 0);
}

}  // namespace
}  // namespace tessa::test
