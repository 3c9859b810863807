// The game and all that shows it: what the play screen's input and commands work on.
#pragma once

#include "kit/windows/main_window.h"
#include "play/rules/game.h"
#include "play/screen/board_view.h"
#include "play/screen/play_tools.h"
#include "play/screen/status_bar.h"

namespace tessa {

struct Stage {
    Stage(MainWindow& owner, ThumbnailOwner& colours);

    // Sizes the window for the puzzle at a cell size, and keeps it inside the work area.
    void LayoutWindow(int cellSize);
    // Places the board and the status bar inside the window, and paints them.
    void fillWindow();

    // After more than a few cells have changed.
    void repaintPuzzle();
    // Before a blocking wait that follows the opening or closing of a window.
    static void finishRedrawing();

    MainWindow& window;
    Game game;
    BoardView board;
    StatusBar status;
    PlayTools tools;
};

}  // namespace tessa
