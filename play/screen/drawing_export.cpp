/*
 * Writes the board of a solved puzzle to a drawing file under a name from the save dialog.
 * mnuMOU_Click does not test canExportDrawing itself, so whoever offers the command has to.
 */
#include "play/screen/drawing_export.h"

#include <algorithm>

#include "core/app_state.h"
#include "core/drawing_file.h"
#include "core/messages.h"
#include "core/paths.h"
#include "core/puzzle_data.h"
#include "kit/dialogs/file_dialogs.h"

namespace tessa {

bool canExportDrawing(const Game& game) {
    return game.mblnPlaying() && gblnSolved && std::max(glngPuzzleWidth, glngPuzzleHeight) <= kLongestSide;
}

void mnuMOU_Click(Stage& stage) {
    FileDialogRequest request = requestForOwnFile(
        kDrawingExtension, withExtension(gstrPuzzlePath, kDrawingExtension), kSaveDialogFlags);
    if (!ShowSaveFileDialog(&stage.window, request)) return;

    writeSetting(setting::kFileMouseSave, request.FileName);
    if (!hasExtension(request.FileName, kDrawingExtension)) {
        ShowInvalidFileError();
        return;
    }

    // A copy, so the board in play keeps its white marks while the file gets them as blanks.
    Grid<Cell> drawing = stage.game.puzzle().BoardGrid;
    std::ranges::replace(drawing, Cell::White, Cell::Blank);
    WriteDrawingFile(drawing, stage.game.AnswerPicture, request.FileName, AuthorKind::Typist);
}

}  // namespace tessa
