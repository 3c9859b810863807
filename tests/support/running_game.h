// The real program on an X server, played from outside. Whatever cannot be done throws.
//
// The program drops presses during its pauses, so each step here waits for what shows that they are over.
#pragma once

#include <set>

#include "core/puzzle_format.h"
#include "tests/support/x_server.h"

namespace tessa::test {

// For the programs that start on this server from now on: no splash, and the blue theme.
void presetSettings(const XServer& x, std::string_view more = {});

class RunningGame {
public:
    // Returns when the play screen has the keyboard, or at once when a puzzle is named.
    RunningGame(const XServer& x, const std::u16string& programFolder, const std::u16string& puzzle = {});

    ChildProcess& process() { return *process_; }

    // Waits until the keyboard is with a window that has not been waited for yet. Many share one title.
    XWindow nextWindow(std::u16string_view titleStart = {});
    // The same for a window that is to be the main one from now on.
    void nextMainWindow(std::u16string_view titleStart = {});
    // Waits until the keyboard is back with the main window.
    XWindow mainWindow() const;
    // Presses Enter in the next window.
    void confirm(std::u16string_view titleStart = {});
    // For the next window, which is a file dialog. xdotool cannot be trusted to type more than ASCII.
    void chooseFile(const std::u16string& path);

    // From the title screen.
    void chooseFirstPuzzle();
    void openEditor(int side);

    // Waits until the puzzle is on the board and takes moves, and blackens a blank cell.
    void beginPlaying(PuzzleFile puzzle, platform::Point cell);

    // These are for the play screen's board or the editor's picture, whichever is up.
    void click(platform::Point cell) const;
    void drag(platform::Point from, platform::Point to) const;
    bool showsBlack(platform::Point cell) const;

    // Closes the main window as the desktop does, confirms, and gives the exit code.
    std::optional<int> exit();

private:
    platform::Point onScreen(platform::Point cell) const;
    void clickTitleButton(int number) const;

    const XServer& x_;
    std::unique_ptr<ChildProcess> process_;
    std::set<std::uint32_t> seen_;
    std::uint32_t main_ = 0;
    platform::Point firstCell_;  // in cells from the corner of the board, past the clues
};

}  // namespace tessa::test
