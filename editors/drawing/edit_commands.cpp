/*
 * Carries out the menu and popup commands on the drawing. Most of them change the Drawing and then
 * have the DrawingView repaint the window and the thumbnail; copying repaints nothing, as it fills
 * only the clip. Commands that throw work away ask first and do nothing when the user declines.
 */
#include "editors/drawing/edit_commands.h"

#include "core/app_state.h"
#include "core/dialog_data.h"
#include "core/messages.h"
#include "core/puzzle_data.h"
#include "core/questions.h"
#include "editors/dialogs/comment_dialog.h"
#include "editors/dialogs/size_dialog.h"
#include "editors/drawing/layout.h"
#include "editors/drawing/reports.h"
#include "editors/drawing/tool_table.h"

namespace tessa {

void EditCommands::mnuNew_Click() {
    if (gblnColorMode) return resetColours();
    // An unmodified drawing is replaced without a question, whereas the colour reset above asks
    // every time.
    if (drawing_.modified() && !userAgrees(u"新しいパズルを作成します。")) return;

    drawing_.clear();
    setInfoInHand({});
    // Otherwise the next overwrite save would write the empty drawing over the old file.
    gstrPuzzlePath.clear();
    view_.showTitle(kDrawingEditorTitle);
    view_.paintAll();
}

void EditCommands::mnuResize_Click() {
    if (!askForAnotherSize(false)) return;
    const platform::Size size{glngNewWidth, glngNewHeight};
    // The drawing is marked as modified only once the new size is in force. The same size, or one
    // for which no cell size fits the screen, leaves it unmarked.
    if (size == pictureArea().size() || !view_.FitDrawingWindow(size, kDefaultCellSize)) return;
    drawing_.setModified(true);
    view_.toolWindows().reopenThumbnail();
}

void EditCommands::mnuBig_Click() {
    // The bigger size is only a wish: if it does not fit, FitDrawingWindow takes the largest usual
    // size that does.
    view_.FitDrawingWindow(pictureArea().size(), biggerDrawingCell());
}

void EditCommands::mnuLittle_Click() {
    view_.FitDrawingWindow(pictureArea().size(), smallerDrawingCell());
}

void EditCommands::mnuCom_Click() {
    if (!editComments()) return;
    drawing_.setModified(true);
    view_.showTitle(documentTitle());
}

void EditCommands::mnuInf_Click() {
    ShowTitledBox(informationText(drawing_), u"パズルの情報");
}

void EditCommands::mnuPMode_Click(bool colourMode) {
    gblnColorMode = colourMode;
    if (colourMode) drawing_.seedColours();
    // Checked after the switch, and before the title and the tool windows are renewed, so that
    // they show the tool that is really in use.
    if (!isAvailable(glngDrawTool)) glngDrawTool = DrawTool::FreePen;

    // Only the fill tool has its own title here; any other tool gets the free pen's.
    view_.showTitle(titleForTool(glngDrawTool == DrawTool::Fill ? DrawTool::Fill : DrawTool::FreePen));
    view_.toolWindows().arrange();
    view_.toolWindows().repaintChoices();
    view_.paintAll();
}

void EditCommands::mnuSync_Click() {
    if (!userAgrees(u"通常モードの黒マスの位置を現在の左ボタンの色にします。")) return;
    drawing_.overlay(gintButtonColor[kLeftWell]);
    view_.paintAll();
}

void EditCommands::mnuRev_Click() {
    // The drawing must already be lent. This relies on FitDrawingWindow or the latest monochrome
    // repaint having done so.
    drawing_.invert();
    view_.paintAll();
}

void EditCommands::mnuToolUndo() {
    drawing_.undo();
    view_.paintAll();
}

void EditCommands::PopCut() {
    drawing_.cut(selection_.NormalizeSelection());
    view_.paintAll();
}

void EditCommands::PopCopy() {
    drawing_.copy(selection_.NormalizeSelection());
}

void EditCommands::PopPaste() {
    drawing_.paste(selection_.NormalizeSelection());
    view_.paintAll();
}

void EditCommands::PopPasteAdd() {
    drawing_.mergePaste(selection_.NormalizeSelection());
    view_.paintAll();
}

void EditCommands::resetColours() {
    constexpr std::u16string_view kQuestion =
        u"カラーモードを初期の状態にします。\r\n通常モードの図形が左ボタンの色になります。";
    if (!userAgrees(kQuestion)) return;
    drawing_.resetColours(gintButtonColor[kLeftWell]);
    view_.paintAll();
}

}  // namespace tessa
