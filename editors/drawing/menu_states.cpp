/*
 * Sets which items of one menu are enabled, and its changing captions and check marks, from the
 * drawing, the editor's state and the shared flags. The conditions build on each other: editable
 * implies shown, and shown implies atRest, while unrolled is independent of them. A verification
 * makes atRest false and so disables all that depends on it.
 */
#include "editors/drawing/menu_states.h"

#include "core/app_state.h"
#include "core/puzzle_data.h"
#include "editors/drawing/layout.h"
#include "editors/drawing/tool_table.h"
#include "platform/pictures.h"

namespace tessa {

void setDrawingMenuStates(Menu menu, const Drawing& drawing, EditorState state) {
    const bool atRest = state.idle && !glngVerifying;
    const bool shown = atRest && state.fits;
    const bool editable = shown && !gblnColorMode;
    const bool unrolled = !state.pblnMacMode;

    switch (menu) {
        case Menu::DrawFile:
            menuItem(Item::DrawNew).Caption =
                gblnColorMode ? u"カラーモードのクリア(&H)" : u"新しいパズルを作成(&H)";
            setEnabled(Item::DrawNew, shown && unrolled);
            // Needs no fitted window, because opening a drawing fits the window itself.
            setEnabled(Item::DrawOpen, atRest && unrolled);
            setEnabled(Item::DrawSave, shown && drawing.modified() && unrolled);
            // Unlike the item above, this one stays available while the window is rolled up.
            setEnabled(Item::DrawSaveAs, shown && drawing.modified());
            setEnabled(Item::DrawImportPicture, editable);
            setEnabled(Item::DrawPastePicture, editable && unrolled && platform::clipboardHasPicture());
            setEnabled({Item::DrawBackToTitle, Item::DrawExit}, atRest);
            break;

        case Menu::DrawEdit:
            // Also allowed before the window has been fitted, so that a size that fits can still
            // be chosen.
            setEnabled(Item::DrawResize, atRest && !gblnColorMode);
            setEnabled({Item::DrawNormalMode, Item::DrawOverlay}, shown && gblnColorMode && unrolled);
            setEnabled({Item::DrawColourMode, Item::DrawInvert}, editable && unrolled);
            setEnabled(Item::DrawBiggerCells, shown && NextCellSizeFits());
            setEnabled(Item::DrawSmallerCells, shown && cellsCanShrink());
            break;

        case Menu::DrawPuzzle:
            setEnabled({Item::DrawComments, Item::DrawInformation}, shown && unrolled);
            setEnabled(Item::DrawVerify, editable && unrolled);
            // The one item here that needs a verification to be running, so it must not depend on
            // atRest.
            setEnabled(Item::DrawStopVerifying, glngVerifying && unrolled);
            setEnabled(Item::DrawUseSearch, editable);
            setEnabled({Item::DrawShowThumbnail, Item::DrawShowToolbox}, shown);
            menuItem(Item::DrawShowThumbnail).Checked = gblnMiniOpen;
            menuItem(Item::DrawShowToolbox).Checked = gblnDrawToolsOpen;
            setEnabled(Item::DrawUndo, atRest && drawing.canUndo() && unrolled);
            // Before the first snapshot there is no tool to name, and the caption stays as it is.
            if (const auto tool = drawing.snapshotTool()) {
                menuItem(Item::DrawUndo).Caption = undoCaption(*tool);
            }
            break;

        case Menu::SelectionPopup:
            // The popup's other items are not touched here; only pasting depends on the clip.
            setEnabled({Item::SelectionPaste, Item::SelectionMergePaste}, drawing.mblnClipPresent());
            break;

        default: break;
    }
}

}  // namespace tessa
