/*
 * Moves drawings and pictures between files, the clipboard and the editor. The load command and
 * the drop timer both go through OpenPathByKind, which sends a drawing to OpenDrawing and a
 * picture to ImportPicture; the two picture commands call ImportPicture directly. Saving ends in
 * SaveDrawing, which writes the drawing to gstrPuzzlePath and a puzzle of the same name beside it,
 * so that path has to be set first. Questions about unsaved changes are asked by the callers,
 * before anything is replaced.
 */
#include "editors/drawing/drawing_files.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/app_state.h"
#include "core/dialog_data.h"
#include "core/drawing_file.h"
#include "core/messages.h"
#include "core/paths.h"
#include "core/puzzle_data.h"
#include "core/puzzle_file.h"
#include "core/questions.h"
#include "editors/dialogs/import_preview.h"
#include "editors/drawing/tool_table.h"
#include "kit/dialogs/file_dialogs.h"
#include "kit/windows/file_drop.h"
#include "platform/desktop.h"
#include "platform/pictures.h"
#include "solver/clue_builder.h"

namespace tessa {
namespace {

constexpr std::array kPictureExtensions{u"bmp", u"rle", u"emf", u"ico", u"cur", u"gif", u"jpg", u"peg"};

constexpr std::u16string_view kImportQuestion =
    u"画像を読み込むと、現在編集中のパズルは失われます。\r\n（コメントなどは失われません) ";
constexpr std::u16string_view kPasteQuestion =
    u"画像を貼り付けると、現在編集中のパズルは失われます。\r\n（コメントなどは失われません) ";
constexpr std::u16string_view kDroppedPictureQuestion =
    u"画像を読み込むと、現在編集中のパズルは失われます。\r\n（コメントなどは失われません）";

bool isDrawing(std::u16string_view path) {
    return hasExtension(path, kDrawingExtension);
}

bool isPicture(std::u16string_view path) {
    return std::ranges::any_of(kPictureExtensions,
                               [&](const auto* kind) { return hasExtension(path, kind); });
}

std::u16string nameToOffer() {
    if (!gstrPuzzlePath.empty()) return gstrPuzzlePath;
    return FolderOfPath(readSetting(setting::kFileMouseSave, gstrAppFolder)) + u"新しいパズル.mo4";
}

// A puzzle file without a drawing of its name was not made from this one, and the save dialog has not asked.
bool mayReplacePuzzleBeside(std::u16string_view drawingPath) {
    const std::u16string puzzlePath = withExtension(drawingPath, kPuzzleExtension);
    if (platform::isFile(drawingPath) || !platform::isFile(puzzlePath)) return true;
    return userAgrees(FileNameOfPath(puzzlePath) + u" は既に存在します。上書きしますか？");
}

platform::DeviceContext pictureToImport(std::u16string_view path) {
    // The hourglass ends with this function, so it is gone before the preview opens.
    const platform::Hourglass hourglass;
    return path.empty() ? platform::clipboardPicture() : platform::loadPicture(path);
}

}  // namespace

DrawingFiles::DrawingFiles(Drawing& drawing, DrawingView& view, EditCommands& edits)
    : drawing_(drawing), view_(view), edits_(edits), Timer2(kDropDelay, [this] { Timer2_Timer(); }) {}

void DrawingFiles::mnuLoad_Click() {
    if (!mayDiscard(kOpenOverChangesQuestion)) return;
    FileDialogRequest request = requestForOwnFile(
        kDrawingExtension, readSetting(setting::kFileMouse, gstrAppFolder + u"*.mo4"), kOpenDialogFlags);
    if (!ShowOpenFileDialog(&view_.window(), request)) return;

    writeSetting(setting::kFileMouse, request.FileName);
    if (!OpenPathByKind(request.FileName)) ShowWarningBox(u"読み込み可能なフォーマットでありません。");
}

void DrawingFiles::mnuUpsave_Click() {
    // A path that is empty or not a drawing's, as after a new puzzle or a rejected name, cannot be
    // overwritten and leads to the save dialog.
    if (isDrawing(gstrPuzzlePath)) {
        SaveDrawing();
    } else if (isEnabled(Item::DrawSave)) {
        mnuSave_Click();
    }
}

void DrawingFiles::mnuSave_Click() {
    FileDialogRequest request = requestForOwnFile(kDrawingExtension, nameToOffer(), kSaveDialogFlags);
    if (!ShowSaveFileDialog(&view_.window(), request)) return;

    if (!isDrawing(request.FileName)) {
        gstrPuzzlePath = request.FileName;  // so that the next attempt starts from it
        ShowInvalidFileError();
        return;
    }
    // Declining leaves gstrPuzzlePath as it was, since it changes only below.
    if (!mayReplacePuzzleBeside(request.FileName)) return;
    gstrPuzzlePath = request.FileName;
    writeSetting(setting::kFileMouseSave, gstrPuzzlePath);
    SaveDrawing();
}

void DrawingFiles::mnuOpenBMP_Click() {
    if (!mayDiscard(kImportQuestion)) return;
    FileDialogRequest request{.Filter = u"読み込み可能画像ファイル(*.bmp;*.jpg;*.jpeg)|*.bmp;*.jpg;*.jpeg",
                              .Flags = kOpenDialogFlags,
                              .DefaultExt = u"*.bmp"};
    if (!ShowOpenFileDialog(&view_.window(), request)) return;

    writeSetting(setting::kFileMouseBmp, request.FileName);
    if (!isPicture(request.FileName)) return ShowWarningBox(u"読み込み可能画像ファイルではありません。");
    ImportPicture(request.FileName);
}

void DrawingFiles::mnuBMP_Click() {
    if (mayDiscard(kPasteQuestion)) ImportPicture({});
}

bool DrawingFiles::ConfirmCloseDrawing() {
    if (glngVerifying) {
        ShowWarningBox(u"パズル検証中は終了できません。\r「パズル検証の停止」をしてから終了してください。");
        return false;
    }
    // The callback reports a save only if the modified flag was cleared. A cancelled dialog, a
    // rejected name or a failed write leaves it set.
    return !drawing_.modified() || savedOrDeclined(kSaveChangesQuestion, [this] {
        mnuSave_Click();
        return !drawing_.modified();
    });
}

bool DrawingFiles::acceptsDropOf(std::u16string_view path) const {
    // While the timer runs, an earlier drop still waits in mstrDroppedPath, and a second one would
    // overwrite it.
    if (Timer2.running() || glngOpenDialogs > 0 || glngVerifying) return false;
    return isDrawing(path) || (isPicture(path) && !gblnColorMode);
}

void DrawingFiles::Form_OLEDragDrop(std::u16string path) {
    mstrDroppedPath = std::move(path);
    Timer2.start();
}

void DrawingFiles::Timer2_Timer() {
    // Stopped first, so that one drop is handled once and acceptsDropOf no longer refuses the next
    // on its account.
    Timer2.stop();
    // A dialog or a verification may have begun since the drop.
    if (glngOpenDialogs > 0) return;
    // Brings the item's state up to date before it is read. Opening is disabled during a
    // verification, while a range is being marked and while the window is rolled up.
    view_.window().refreshMenu(Menu::DrawFile);
    if (!isEnabled(Item::DrawOpen)) return;

    const std::u16string path = mstrDroppedPath;
    if (isDrawing(path) && !mayDiscard(kOpenOverChangesQuestion)) return;
    if (isPicture(path) && !mayDiscard(kDroppedPictureQuestion)) return;
    if (OpenPathByKind(path)) return;
    ShowWarningBox(u"ここでは mo4ファイル、もしくは読み取り可能画像をドラッグ&ドロップしてください。");
}

bool DrawingFiles::mayDiscard(std::u16string_view question) const {
    return !drawing_.modified() || userAgrees(question);
}

bool DrawingFiles::OpenPathByKind(const std::u16string& path) {
    // Only OpenDrawing sets the path again, and only on success. After an import or a failed open,
    // the next overwrite save therefore has no file to hit and asks for a name.
    gstrPuzzlePath.clear();
    if (isDrawing(path)) OpenDrawing(path);
    if (isPicture(path)) ImportPicture(path);
    // Tells the kind, not the success: a drawing that could not be read still gives true, so the
    // callers do not add their warning about the format.
    return isDrawing(path) || isPicture(path);
}

void DrawingFiles::OpenDrawing(const std::u16string& path) {
    const std::optional<DrawingFile> file = ReadDrawingFile(path);
    // Reading and fitting come before anything is taken over, so if either fails, the cells and
    // colours in hand stay as they were.
    if (!file || !view_.FitDrawingWindow({file->width, file->height}, kDefaultCellSize)) return;

    takeIntoHand(*file);
    drawing_.take(*file);
    gstrPuzzlePath = path;

    view_.showTitle(documentTitle());
    // The mode is entered again for the new drawing: this seeds its colours if the file brought
    // none, and puts the tool's title over the one just shown.
    if (gblnColorMode) edits_.mnuPMode_Click(true);
    view_.Form_Paint();
    view_.toolWindows().reopenThumbnail();
}

void DrawingFiles::ImportPicture(const std::u16string& path) {
    gstrImportTitle = path.empty() ? u"画像の貼り付け" : u"画像の読み込み";
    // Reset first, so that a true value from an earlier import cannot count for this one. If
    // loading throws, it stays false and finishImport does not run.
    glngImportOK = false;
    try {
        const platform::DeviceContext picClip = pictureToImport(path);
        Preview(picClip).showModal();
    } catch (const platform::FileError& error) {
        ReportFileError(error);
    }
    if (!glngImportOK) return;

    drawing_.finishImport();
    view_.paintAll();
}

void DrawingFiles::SaveDrawing() {
    const platform::Hourglass hourglass;
    setCluesInHand(BuildCluesFromDrawing(drawing_.cells(), glngPuzzleWidth, glngPuzzleHeight));
    // If this fails, the modified flag stays as it was and no puzzle is written.
    if (!WriteDrawingFile(drawing_.cells(), drawing_.colours(), gstrPuzzlePath, AuthorKind::Creator)) return;
    view_.showTitle(documentTitle());

    // Only after the drawing has been written, so that its file keeps the crosses while the puzzle
    // and the drawing in hand lose them.
    drawing_.whitenCrosses();
    const BlankPuzzle puzzle{drawing_.cells(), drawing_.colours(), drawing_.authorKind()};
    // The drawing counts as saved only when both files are. If the puzzle cannot be written, the
    // flag is set, and closing the editor offers to save again.
    drawing_.setModified(!WritePuzzleFile(withExtension(gstrPuzzlePath, kPuzzleExtension), puzzle));
}

}  // namespace tessa
