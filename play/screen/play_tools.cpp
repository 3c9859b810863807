/*
 * Opens and closes the thumbnail, the toolbar and the clue windows to suit the settings, the game
 * and the owner's state. The decision lies in arrange, which can be called again whenever one of
 * these changes; ShowMini and ShowTool store a setting and then call it.
 */
#include "play/screen/play_tools.h"

#include "core/app_state.h"
#include "core/puzzle_data.h"
#include "kit/skin/theme.h"
#include "kit/windows/window_helpers.h"

namespace tessa {

PlayTools::PlayTools(MainWindow& owner, ThumbnailOwner& colours, const Game& game, const BoardView& board)
    : owner_(owner), colours_(colours), game_(game), board_(board), clueWindows_(owner) {}

void PlayTools::arrange() {
    if (!game_.mblnPlaying()) return;
    // This comes before the settings are read, so a tool that is switched on stays out of sight
    // too.
    if (owner_.isMinimized() || owner_.rolledUp()) {
        thumbnail_.hide();
        toolbar_.hide();
        clueWindows_.close();
        return;
    }

    if (gblnPlayToolbar) toolbar_.show(owner_);
    if (gblnMini) thumbnail_.show(owner_, colours_);
    if (ClueWindowsNeeded()) {
        clueWindows_.show();
    } else {
        clueWindows_.close();
    }
    owner_.SetMenuEnabled();
}

void PlayTools::closeAll() {
    closeForPuzzle();
    toolbar_.close();
}

void PlayTools::closeForPuzzle() {
    thumbnail_.close();
    clueWindows_.close();
}

void PlayTools::resetPlaces() {
    if (thumbnail_) thumbnail_->resetPlace();
    if (toolbar_) toolbar_->resetPlace();
    clueWindows_.resetPlaces();
}

void PlayTools::applySkin() {
    if (thumbnail_) ApplySkin(*thumbnail_.get());
    if (toolbar_) ApplySkin(*toolbar_.get());
}

void PlayTools::ShowMini(bool show) {
    gblnMini = show;
    writeSetting(setting::kMenuMini, show);
    // While the owner shows a board, arrange opens what is switched on but does not close a
    // thumbnail that is switched off, so that happens here.
    if (!show) thumbnail_.close();
    arrange();
    FocusFormIfReady(owner_);
}

void PlayTools::ShowTool(bool show) {
    gblnPlayToolbar = show;
    writeSetting(setting::kMenuToolBoxi, show);
    if (!show) toolbar_.close();
    arrange();
    FocusFormIfReady(owner_);
}

void PlayTools::repaintThumbnail() {
    if (thumbnail_) thumbnail_->Form_Paint();
}

void PlayTools::updateToolbarIcons() {
    if (!toolbar_) return;
    toolbar_->setIconEnabled(kPreviousIcon, isEnabled(Item::PreviousPuzzle));
    toolbar_->setIconEnabled(kNextIcon, isEnabled(Item::NextPuzzle));
    toolbar_->setIconEnabled(kSaveIcon, isEnabled(Item::Save));
}

bool PlayTools::ClueWindowsNeeded() const {
    // At the default cell size the windows come up only when the board scrolls; at another size
    // they are up even if it fits.
    return game_.takesMoves() && (glngCellSize != kDefaultCellSize || board_.scrolls());
}

}  // namespace tessa
