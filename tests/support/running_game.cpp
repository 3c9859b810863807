/*
 * Drives the program from outside, with keys and clicks sent through the X server, and judges its
 * state by window titles, places and pixels. Steps wait in waitForKeyboard until the right window
 * has the focus, and then send their input. seen_ tells new windows from those already waited for,
 * main_ is the window that board positions are measured from, and firstCell_ shifts them past the
 * clues. When a puzzle is named at the start, main_ stays 0 until beginPlaying or nextMainWindow
 * sets it.
 */
#include "tests/support/running_game.h"

#include <stdexcept>

#include "core/app_state.h"
#include "kit/windows/main_window.h"
#include "platform/qt_bridge.h"
#include "platform/unicode.h"
#include "play/screen/title_screen.h"

namespace tessa::test {

using platform::Point;
using platform::toQt;

namespace {

constexpr int kPlayButton = 0;
constexpr int kMakeButton = 1;

XWindow waitForKeyboard(const XServer& x, const std::function<bool(const XWindow&)>& wanted,
                        std::u16string_view description) {
    std::optional<XWindow> found;
    // The check itself fills `found`, so the window returned is the very one that passed, not a
    // later look at the focus.
    if (eventually([&] { return (found = x.focusedWindow()) && wanted(*found); })) return *found;
    throw std::runtime_error("The keyboard is with \"" + platform::toUtf8(x.focusedTitle()) +
                             "\", and never went to " + platform::toUtf8(description));
}

}  // namespace

void presetSettings(const XServer& x, std::string_view more) {
    // The extra text follows the [Menu] section, so keys in it belong there unless it opens a
    // section of its own.
    x.home().write(u"ZVN_Tessarandine.conf",
                   "[Secret]\nNoSplash=True\n[Menu]\nFrame=1\n" + std::string(more));
}

RunningGame::RunningGame(const XServer& x, const std::u16string& programFolder, const std::u16string& puzzle)
    : x_(x), process_(x.start(toQt(programFolder + u"tessa"), {toQt(puzzle)})) {
    if (puzzle.empty()) nextMainWindow(kAppTitle);
}

XWindow RunningGame::nextWindow(std::u16string_view titleStart) {
    const auto isNext = [&](const XWindow& window) {
        return !seen_.contains(window.id) && !window.title.empty() && window.title.starts_with(titleStart);
    };
    const XWindow window = waitForKeyboard(x_, isNext, u"a new window " + std::u16string(titleStart));
    seen_.insert(window.id);
    return window;
}

void RunningGame::nextMainWindow(std::u16string_view titleStart) {
    main_ = nextWindow(titleStart).id;
    // Cells count from the corner of the board again until beginPlaying knows how much room the
    // clues take.
    firstCell_ = {};
}

XWindow RunningGame::mainWindow() const {
    return waitForKeyboard(
        x_, [this](const XWindow& window) { return window.id == main_; }, u"the main window");
}

void RunningGame::confirm(std::u16string_view titleStart) {
    nextWindow(titleStart);
    x_.keys("Return");
}

void RunningGame::chooseFile(const std::u16string& path) {
    nextWindow();
    // Selects what the name field already holds, so that the typed path replaces it.
    x_.keys("ctrl+a");
    x_.xdotool("type \"" + toQt(path) + '"');
    x_.keys("Return");
}

void RunningGame::chooseFirstPuzzle() {
    clickTitleButton(kPlayButton);
    nextWindow(u"パズルセットの選択");
    x_.keys("alt+s alt+s");
}

void RunningGame::openEditor(int side) {
    clickTitleButton(kMakeButton);
    nextWindow(u"サイズ入力");
    for (const QString field : {"alt+x", "alt+y"}) {
        x_.keys(field);
        x_.xdotool("type " + QString::number(side));
    }
    x_.click(x_.focusedWindow().value().place.topLeft() + Point{130, 272});
    nextMainWindow(kAppTitle);
}

void RunningGame::beginPlaying(PuzzleFile puzzle, Point cell) {
    const std::u16string title = puzzle.info.hint.empty() ? kAppTitle : puzzle.info.hint;
    if (main_ == 0) nextMainWindow(title);
    // Changes only this function's copy of the puzzle. The slot counts are read after it, as they
    // have to match the board on the screen.
    prepareForPlay(puzzle);
    firstCell_ = {puzzle.clues.rows.slotCount(), puzzle.clues.columns.slotCount()};

    const auto showsBoard = [&] {
        const XWindow window = mainWindow();
        // With no hint the title is the same as the title screen's, so the width has to tell the
        // two apart. The cell must not be black yet, or takesMove would succeed without its key
        // having worked.
        return window.title == title && window.place.width != kTitlePictureSize.width + 2 * kFrameEdge &&
               !showsBlack(cell);
    };
    // The key, unlike a click, does no harm when it arrives twice.
    const auto takesMove = [&] {
        x_.movePointer(onScreen(cell));
        x_.keys("q");
        return showsBlack(cell);
    };
    if (!eventually(showsBoard) || !eventually(takesMove))
        throw std::runtime_error("The puzzle never took a move");
}

void RunningGame::click(Point cell) const {
    x_.click(onScreen(cell));
}

void RunningGame::drag(Point from, Point to) const {
    x_.drag({onScreen(from), onScreen(to)});
}

bool RunningGame::showsBlack(Point cell) const {
    // A blank cell is white, or pale green in the cross beam.
    constexpr int kLeastGreenOfBlank = 240;
    const Point centre = onScreen(cell);
    return platform::greenOf(x_.screenshot({centre.x, centre.y, 1, 1}).pixel({0, 0})) < kLeastGreenOfBlank;
}

std::optional<int> RunningGame::exit() {
    // Waits for the main window to have the focus, so that alt+F4 does not close another one.
    mainWindow();
    x_.keys("alt+F4");
    confirm(kAppTitle);
    return process_->exitCode();
}

Point RunningGame::onScreen(Point cell) const {
    const auto centre = [](int index) { return index * kDefaultCellSize + kDefaultCellSize / 2; };
    // Row clues take columns on the left and column clues take rows at the top. With 3 row slots
    // and 2 column slots, cell (0, 0) is shown at (3, 2).
    const Point shownAt = firstCell_ + cell;
    return mainWindow().place.topLeft() + kBoardOrigin + Point{centre(shownAt.x), centre(shownAt.y)};
}

void RunningGame::clickTitleButton(int number) const {
    // Button 0 is clicked 73 pixels right of the board's origin, button 1 at 73 + 97 = 170.
    x_.click(mainWindow().place.topLeft() + kBoardOrigin + Point{73 + 97 * number, 310});
}

}  // namespace tessa::test
