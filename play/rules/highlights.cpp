/*
 * Moves the lit beam or clue number along with the pointer. The beam's cell lives in globals and
 * the pointer's in hover_, and drawing reads both, so old lights must be put out before either
 * changes.
 */
#include "play/rules/highlights.h"

#include "core/app_state.h"
#include "core/settings.h"
#include "engine/tessa32.h"
#include "play/rules/clue_marks.h"
#include "play/rules/display_cells.h"

namespace tessa {

using platform::Point;

namespace {

void setBeam(Point cell) {
    gintCursorCol = cell.x;
    gintCursorRow = cell.y;
}

void drawBeam(bool lit) {
    if (const auto cell = Highlights::beam()) mmPut(cell->x, cell->y, flag(lit));
}

}  // namespace

void Highlights::moveTo(PuzzleArrays& puzzle, Point cell) {
    // These two still see the old position. Once hover_ and the beam have moved, the old lights
    // could no longer be found.
    drawClue(puzzle, false);
    drawBeam(false);

    hover_ = cell;
    // Over a clue or outside the board the beam gets kNoCell, and drawBeam then draws nothing.
    setBeam(areaOf(puzzle.clues, cell) == Area::Grid ? cell - gridOrigin(puzzle.clues) : kNoCell);
    stepCell_ = gblnMoveGuide ? beam().value_or(kNoCell) : kNoCell;

    drawBeam(true);
    drawClue(puzzle, true);
}

void Highlights::redraw(PuzzleArrays& puzzle) {
    // Undo and redo draw plain lines from here until the next moveTo sets the cell again.
    stepCell_ = kNoCell;
    if (!gblnMoveGuide) return;
    drawBeam(true);
    drawClue(puzzle, true);
}

void Highlights::forget() {
    forgetPointer();
    setBeam(kNoCell);
    stepCell_ = kNoCell;
}

void Highlights::forgetPointer() {
    hover_.reset();
}

std::optional<Point> Highlights::beam() {
    // Testing the column is enough, since setBeam(kNoCell) makes both coordinates negative.
    if (gintCursorCol < 0) return std::nullopt;
    return Point{gintCursorCol, gintCursorRow};
}

void Highlights::drawClue(PuzzleArrays& puzzle, bool lit) const {
    const std::optional<Clue> clue = hover_ ? clueShownAt(puzzle.clues, *hover_) : std::nullopt;
    // A number is found only inside a clue area, which is what ClueMarkAt requires.
    if (clue) mmPutOne(hover_->x, hover_->y, *clue, code(ClueMarkAt(puzzle, *hover_)), flag(lit));
}

}  // namespace tessa
