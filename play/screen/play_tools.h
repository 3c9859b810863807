// The play screen's tool windows, and when each of them is up.
#pragma once

#include "play/rules/game.h"
#include "play/screen/board_view.h"
#include "play/tools/clue_windows.h"
#include "play/tools/thumbnail.h"
#include "play/tools/toolbar.h"

namespace tessa {

class PlayTools {
public:
    PlayTools(MainWindow& owner, ThumbnailOwner& colours, const Game& game, const BoardView& board);

    // Shows those that the settings and the board call for, or hides all while the owner shows no board.
    void arrange();
    void closeAll();
    // Closes those that are made for one puzzle, and leaves the toolbar.
    void closeForPuzzle();
    void resetPlaces();
    void applySkin();

    // The two menu items, which also change the settings.
    void ShowMini(bool show);
    void ShowTool(bool show);

    // Null while it is closed.
    Mini* thumbnail() const { return thumbnail_.get(); }
    void repaintThumbnail();

    ClueWindows& clueWindows() { return clueWindows_; }

    // Makes the toolbar's icons follow their menu items.
    void updateToolbarIcons();

private:
    bool ClueWindowsNeeded() const;

    MainWindow& owner_;
    ThumbnailOwner& colours_;
    const Game& game_;
    const BoardView& board_;
    ToolSlot<Mini> thumbnail_;
    ToolSlot<fMenuTool> toolbar_;
    ClueWindows clueWindows_;
};

}  // namespace tessa
