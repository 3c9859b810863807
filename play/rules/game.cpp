/*
 * Holds the puzzle in play: begin builds its arrays and fills in the file's progress, moves and
 * marks change them, and end drops them. Moves go through the engine, while the flags for undo,
 * redo and unsaved changes are kept here beside it. Whatever touches the board needs begin to have
 * run first.
 */
#include "play/rules/game.h"

#include <utility>

#include "core/app_state.h"
#include "core/messages.h"
#include "core/puzzle_data.h"
#include "core/questions.h"
#include "engine/tessa32.h"
#include "play/rules/clue_marks.h"
#include "play/rules/display_cells.h"

namespace tessa {

using platform::Point;

namespace {

int buttonThatPaints(Cell value) {
    if (value == Cell::Black) return kPaintBlack;
    return value == Cell::White ? kPaintWhite : kPaintBlank;
}

}  // namespace

void Game::begin(const PuzzleFile& file) {
    // The arrays come first, because setProgress writes into them.
    makeArrays(file.clues);
    setProgress({file.board, file.rowMarks, file.colMarks});
    AnswerPicture = file.picture;
    mintAuthorKind = file.authorKind;
    mblnModified = false;
    gblnSolved = false;
}

void Game::end() {
    puzzle_.reset();
    stored_.reset();
    mblnModified = false;
    gblnSolved = false;
}

// A solved board stays on show but takes no more moves, and during an analysis the board belongs
// to the solver.
bool Game::takesMoves() const {
    return mblnPlaying() && !gblnSolved && !gblnAnalysing;
}

void Game::paint(Point cell, Cell value) {
    // Leaving early keeps an empty move out of the log, and with it the moves that could still be
    // redone.
    if (puzzle_->BoardGrid.at(cell.x, cell.y) == value) return;

    // The engine counts in display cells. With the grid's origin at (3, 2), grid cell (0, 0) is
    // passed as (3, 2).
    const Point shownAt = cell + gridOrigin(puzzle_->clues);
    HandMouseMove(buttonThatPaints(value), shownAt.x, shownAt.y);
    canUndo = true;
    canRedo = false;
    mblnModified = true;
}

void Game::markClue(Point displayCell, Mark mark) {
    // Marks count as unsaved work, but they do not touch canUndo or canRedo.
    if (std::exchange(ClueMarkAt(*puzzle_, displayCell), mark) != mark) mblnModified = true;
}

void Game::store() {
    stored_ = progress();
}

void Game::restore() {
    // Needs an earlier store(). The copy is kept, so the same state can be restored again.
    setProgress(*stored_);
    // The logged moves belong to the board that was just replaced.
    emptyMoveLog();
    mblnModified = true;
}

void Game::startOver() {
    const Progress before = progress();
    puzzle_->BoardGrid.fill(Cell::Blank);
    clearClueMarks(*puzzle_);
    // Wiping a board that was already blank and unmarked leaves nothing to save.
    mblnModified = progress() != before;

    emptyMoveLog();
    stored_.reset();
    gblnHintUsed = false;
    // This also ends the wait that mnuHint_Click imposes between hints.
    mlngLastHintTick.reset();
    mlngClockBase = platform::ticks();
}

void Game::renewForAnalysis() {
    // The progress has to be copied before makeArrays replaces the arrays it comes from.
    // References from puzzle() do not survive this call, and the temporary save is dropped too.
    Progress kept = progress();
    kept.board.fill(Cell::Blank);
    makeArrays(puzzle_->clues);
    setProgress(kept);
}

bool Game::mnuSave_Click(int choice) {
    const SavedGame saved{.board = puzzle_->BoardGrid,
                          .picture = AnswerPicture,
                          .rowMarks = puzzle_->RowClueMarks,
                          .colMarks = puzzle_->ColClueMarks,
                          .authorKind = mintAuthorKind,
                          .clockBase = mlngClockBase,
                          .choice = choice};
    // After a failure the game stays modified, so the next offer to save still comes.
    if (!WritePuzzleFile(gstrPuzzlePath, saved)) return false;
    mblnModified = false;
    return true;
}

bool Game::SaveChangesPrompt() {
    return offerToSave(kSaveChangesQuestion);
}

bool Game::offerToSave(std::u16string_view question) {
    // A solved or unmodified game answers true without asking.
    return gblnSolved || !mblnModified || savedOrDeclined(question, [this] { return mnuSave_Click(); });
}

// The clues come by value, so a caller may pass those of the very puzzle that is replaced here.
void Game::makeArrays(Clues clues) {
    puzzle_ = std::make_unique<PuzzleArrays>(std::move(clues), ClueAreas::Shown, glngCellSize);
    emptyMoveLog();
    stored_.reset();
}

void Game::emptyMoveLog() {
    HandInit();
    canUndo = false;
    canRedo = false;
}

Game::Progress Game::progress() const {
    return {puzzle_->BoardGrid, puzzle_->RowClueMarks, puzzle_->ColClueMarks};
}

void Game::setProgress(const Progress& progress) {
    puzzle_->BoardGrid.assign(progress.board);
    puzzle_->RowClueMarks.assign(progress.rowMarks);
    puzzle_->ColClueMarks.assign(progress.colMarks);
}

bool gameIsInUse() {
    return glngOpenDialogs > 0 || gblnAnalysing || gblnExiting;
}

}  // namespace tessa
