// The real play screen, driven as a user would drive it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "play/play_screen.h"
#include "tests/support/board_text.h"
#include "tests/support/windows.h"

namespace tessa::test {

// Rows 2 1 / 1 / 3 / none; columns 1 1 / 3 / 1 / 1. The grid begins at display cell (2, 2).
inline const TextPicture kSmallPicture{"##.#", ".#..", "###.", "...."};

// Black and white stripes, of which every other row has no clue.
TextPicture stripes(int width, int height);

class PlayScreenTest : public WindowTest {
protected:
    PlayScreenTest();

    // Opens a file as the command line does.
    void open(const std::u16string& path);
    // Writes a puzzle, opens it and gives its path.
    std::u16string play(const PuzzleFile& puzzle);
    std::u16string play(const TextPicture& picture = kSmallPicture) { return play(puzzleOf(picture)); }
    // Lets time pass with the play screen as the active window.
    void wait(platform::Ticks duration);

    // The centre of a display cell, and of a grid cell, on a board that is not scrolled.
    static platform::Point atDisplayCell(int x, int y);
    static platform::Point at(int col, int row);

    void moveTo(platform::Point place) { movePointerTo(picMain(), place); }
    void press(Qt::MouseButton button, platform::Point place) { pressButton(picMain(), place, button); }
    void release(Qt::MouseButton button, platform::Point place) { releaseButton(picMain(), place, button); }
    void clickAt(platform::Point place, Qt::MouseButton button = Qt::LeftButton) {
        click(picMain(), place, button);
    }
    void type(Qt::Key key, Qt::KeyboardModifiers held = {}) { pressKey(*hand, key, held); }
    // Without letting events run before or after.
    void typeAtOnce(Qt::Key key, Qt::KeyboardModifiers held = {});
    // Whether the board took the files.
    bool drop(const std::vector<std::u16string>& paths) { return dropFiles(picMain(), paths); }

    // Clicks the black cells of a picture.
    void paint(const TextPicture& picture);

    BoardText board() const { return textOf(hand->game().puzzle().BoardGrid); }
    // The marks of a row's clue slots: '/' crossed out, 'v' matched, '.' none.
    std::string rowMarks(int row) const;
    bool enabled(Item item);
    bool playing() const { return hand->game().mblnPlaying(); }
    BoardView& picMain() const { return control<BoardView>(*hand, "picMain"); }
    StatusBar& picStatus() const { return control<StatusBar>(*hand, "picStatus"); }

    std::unique_ptr<Hand> hand;
};

}  // namespace tessa::test
