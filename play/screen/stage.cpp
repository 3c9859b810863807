/*
 * Builds the parts of the play screen and keeps their sizes and drawing in step. LayoutWindow
 * works from a cell size outwards to the window, and fillWindow from the window inwards to the
 * board and the status bar.
 */
#include "play/screen/stage.h"

#include "core/app_state.h"
#include "engine/tessa32.h"
#include "kit/skin/image_holder.h"
#include "kit/windows/window_helpers.h"
#include "platform/qt_bridge.h"
#include "play/rules/display_cells.h"
#include "play/rules/window_layout.h"

namespace tessa {

// Members are built in the order of their declaration, so game, though not named here, exists
// before board and tools receive it. Keep it declared above them.
Stage::Stage(MainWindow& owner, ThumbnailOwner& colours)
    : window(owner), board(&owner, game), status(&owner), tools(owner, colours, game, board) {}

void Stage::LayoutWindow(int cellSize) {
    glngCellSize = cellSize;
    SetBitmap(cellSize);
    Set_hDCVB(&imageHolder().numberSheet(cellSize));

    const WindowLayout layout =
        layoutFor(displaySize(game.puzzle().clues), cellSize, {StatusBar::barHeight(), kScrollBarThickness},
                  {glngWorkWidth, glngWorkHeight});
    // What does not fit becomes scroll range. This has to precede tools.arrange, which asks the
    // board whether it scrolls.
    board.setScrollRanges(layout.overflow);
    board.highlights().forgetPointer();
    PlaceInWorkArea(window, platform::fromQt(window.pos()), layout.window);

    board.RepaintBoard();
    tools.arrange();
}

void Stage::fillWindow() {
    board.setVisible(!window.rolledUp());
    status.setVisible(!window.rolledUp());
    if (window.rolledUp()) return;

    const platform::Rect client = window.clientArea();
    const int statusTop = client.bottom() - StatusBar::barHeight();
    // The board gets the height between its origin and the bar: with the bar's top at 400 and the
    // origin at 10, that is 390.
    board.place({kBoardOrigin.x, kBoardOrigin.y, client.width, statusTop - kBoardOrigin.y});
    status.setGeometry(client.x, statusTop, client.width, StatusBar::barHeight());
    board.RepaintBoard();
    status.picStatus_Paint();
}

void Stage::repaintPuzzle() {
    board.RepaintBoard();
    tools.repaintThumbnail();
}

void Stage::finishRedrawing() {
    const OpenDialogGuard refusesDrops;
    platform::letWindowsRedraw();
}

}  // namespace tessa
