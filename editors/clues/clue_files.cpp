/*
 * Handles the puzzle as a document, keeping its path and the picture that came with the file
 * beside the clues in hand. Opening and dropping both end in ReadClueFile, but a dropped file
 * first passes fileDropped and a timer. The sheet's mblnModified ties the steps together: a
 * successful save clears it, and the questions before replacing or leaving a puzzle depend on it.
 */
#include "editors/clues/clue_files.h"

#include <cstdlib>

#include "core/dialog_data.h"
#include "core/drawing_format.h"
#include "core/messages.h"
#include "core/paths.h"
#include "core/puzzle_data.h"
#include "core/puzzle_file.h"
#include "core/questions.h"
#include "core/settings.h"
#include "core/text.h"
#include "editors/dialogs/size_dialog.h"
#include "kit/dialogs/file_dialogs.h"
#include "kit/windows/file_drop.h"

namespace tessa {
namespace {

std::optional<PuzzleFile> readEditablePuzzle(const std::u16string& path) {
    try {
        PuzzleFile puzzle = loadPuzzleFile(path);
        for (const ClueTable* table : {&puzzle.clues.rows, &puzzle.clues.columns}) {
            // The editor has its own upper limits for lines and slots. A file beyond them is
            // reported in the same way as one with an invalid size.
            if (table->lineCount() > kLongestSide || table->slotCount() > kMostSlots)
                throw InvalidSizeError();
        }
        return puzzle;
    } catch (const InvalidSizeError&) {
        ShowInvalidFileError();
    } catch (const platform::FileError& error) {
        ReportFileError(error);
    }
    return std::nullopt;
}

bool sumsAgreeOrUserInsists() {
    // Both tables describe the same filled cells, so their sums must match. Row clues adding up to
    // 52 against 49 in the columns give a surplus of 3 for the rows, and the user may still choose
    // to write the file.
    const int surplus = gintRowClues.total() - gintColClues.total();
    if (surplus == 0) return true;

    const std::u16string detail =
        (surplus > 0 ? u"（横が " : u"（縦が ") + decimal(std::abs(surplus)) + u"ほど多いです）";
    return ShowMessageBox(u"パズルに矛盾がありますが、書き込みを行いますか？\r\n" + detail, Ask::YesNo) ==
           Answer::Yes;
}

}  // namespace

ClueFiles::ClueFiles(ClueSheet& sheet, ClueView& view)
    : sheet_(sheet), view_(view), Timer2(kDropDelay, [this] { Timer2_Timer(); }) {}

void ClueFiles::mnuNew_Click() {
    if (sheet_.mblnModified && !userAgrees(u"新しいパズルを入力します。")) return;
    // Without a path, the next save proposes a new name instead of the old file. The size stays
    // the same, so the board needs no new fitting.
    mstrPath.clear();
    mintPicture = {};
    gblnColorMode = false;
    sheet_.begin(emptyClues(glngPuzzleWidth, glngPuzzleHeight, glngRowClueSlots, glngColClueSlots));
    view_.LoadCurrentLine();
}

void ClueFiles::mnuLoad_Click() {
    if (sheet_.mblnModified && !userAgrees(kOpenOverChangesQuestion)) return;
    FileDialogRequest request = requestForOwnFile(
        kPuzzleExtension, readSetting(setting::kFilePreNum, gstrAppFolder + u"*.tq4"), kOpenDialogFlags);
    // Cancelling leaves both the puzzle and the remembered path alone.
    if (!ShowOpenFileDialog(&view_.window(), request)) return;

    writeSetting(setting::kFilePreNum, request.FileName);
    ReadClueFile(request.FileName);
}

void ClueFiles::mnuSave_Click() {
    if (!sumsAgreeOrUserInsists()) return;
    const std::u16string newName = FolderOfPath(readSetting(setting::kFilePreNumSave)) + u"新しいパズル.tq4";
    FileDialogRequest request =
        requestForOwnFile(kPuzzleExtension, mstrPath.empty() ? newName : mstrPath, kSaveDialogFlags);
    if (!ShowSaveFileDialog(&view_.window(), request)) return;

    const std::u16string& path = request.FileName;
    gstrPuzzlePath = path;
    if (!hasExtension(path, kPuzzleExtension)) return ShowWarningBox(u"拡張子は [tq4]でないといけません。");
    writeSetting(setting::kFilePreNumSave, path);

    if (!gblnColorMode) mintPicture = {};
    // A failed write returns before the flag is cleared, so the puzzle still counts as modified.
    if (!WritePuzzleFile(path, BlankPuzzle{.picture = mintPicture, .authorKind = AuthorKind::Typist})) return;
    sheet_.mblnModified = false;
    mstrPath = path;
}

void ClueFiles::mnuYouso_Click() {
    if (!askForAnotherSize(true)) return;
    const Clues resized{.rows = gintRowClues.reshaped(glngNewHeight, glngNewRowSlots),
                        .columns = gintColClues.reshaped(glngNewWidth, glngNewColSlots)};
    // An unchanged size ends here, as does one too large for the screen. Setting up the board
    // takes the resized clues into hand and clears mblnModified, so the picture is fitted to the
    // new size and the flag set again only afterwards.
    if (resized == cluesInHand() || !view_.SetUpClueBoard(resized)) return;
    mintPicture = mintPicture.resized(glngPuzzleWidth, glngPuzzleHeight);
    sheet_.mblnModified = true;
}

bool ClueFiles::AskSaveClues() {
    return !sheet_.mblnModified || savedOrDeclined(kSaveChangesQuestion, [this] {
        mnuSave_Click();
        // mnuSave_Click returns nothing, so the flag tells whether it succeeded: it stays set
        // after a cancelled dialog, a wrong extension or a failed write.
        return !sheet_.mblnModified;
    });
}

bool ClueFiles::acceptsDropOf(const std::u16string& path) const {
    // A running timer means that an earlier drop is still waiting, and droppedPath_ has room for
    // one path.
    return !Timer2.running() && glngOpenDialogs == 0 && hasExtension(path, kPuzzleExtension);
}

void ClueFiles::fileDropped(const std::u16string& path) {
    // The conditions are tested again because this runs later than the drop itself, and a dialog
    // may have opened in between.
    if (!acceptsDropOf(path) || !AskSaveClues()) return;
    droppedPath_ = path;
    Timer2.start();
}

void ClueFiles::Timer2_Timer() {
    Timer2.stop();
    // A dialog that has been opened since the drop is about the puzzle that is still in hand.
    if (glngOpenDialogs == 0 && ReadClueFile(droppedPath_)) view_.RefitClueBoard();
}

bool ClueFiles::ReadClueFile(const std::u16string& path) {
    if (!hasExtension(path, kPuzzleExtension)) {
        ShowErrorBox(u"対応したパズルフォーマットではありません。");
        return false;
    }
    const std::optional<PuzzleFile> puzzle = readEditablePuzzle(path);
    // Whatever can fail comes before the document changes: a file that is unreadable or does not
    // fit the screen leaves the path, the picture and the clues in hand as they were.
    if (!puzzle || !view_.SetUpClueBoard(puzzle->clues)) return false;

    takeIntoHand(*puzzle);
    mintPicture = puzzle->picture;
    mstrPath = gstrPuzzlePath = path;
    return true;
}

}  // namespace tessa
