/*
 * Keeps the thumbnail, the toolbox and the palette in step with what the user wants and the mode
 * needs. Commands only change a flag or close a window and then call arrange, which compares the
 * flags with the editor's state.
 */
#include "editors/drawing/tool_windows.h"

#include "core/app_state.h"
#include "core/puzzle_data.h"
#include "kit/windows/window_helpers.h"

namespace tessa {

void EditorToolWindows::arrange() {
    // Unwanted windows are closed even when the editor is out of sight.
    if (!gblnMini) thumbnail.close();
    if (!gblnDrawTools) toolbox.close();
    if (!gblnColorMode) palette.close();

    if (!owner_.isVisible() || owner_.isMinimized() || owner_.rolledUp() || glngVerifying) {
        thumbnail.hide();
        toolbox.hide();
        palette.hide();
        return;
    }
    if (gblnMini) thumbnail.show(owner_, colours_);
    if (gblnDrawTools) toolbox.show(owner_);
    if (gblnColorMode) palette.show(owner_);
    FocusFormIfReady(owner_);
}

void EditorToolWindows::closeAll() {
    thumbnail.close();
    toolbox.close();
    palette.close();
}

void EditorToolWindows::resetPlaces() {
    if (thumbnail) thumbnail->resetPlace();
    if (toolbox) toolbox->resetPlace();
    if (palette) palette->resetPlace();
}

void EditorToolWindows::toggleThumbnail() {
    // The new wish is the opposite of what is open now, not of the earlier wish.
    gblnMini = !gblnMiniOpen;
    writeSetting(setting::kMenuMini, gblnMini);
    arrange();
}

void EditorToolWindows::toggleToolbox() {
    gblnDrawTools = !gblnDrawToolsOpen;
    writeSetting(setting::kMenuTool, gblnDrawTools);
    arrange();
}

void EditorToolWindows::reopenThumbnail() {
    // Once closed, the thumbnail is opened anew by arrange, provided it is still wanted.
    thumbnail.close();
    arrange();
}

void EditorToolWindows::repaintChoices() {
    if (toolbox) toolbox->Form_Paint();
    if (palette) palette->Form_Paint();
}

}  // namespace tessa
