/*
 * Shows the clue board with the current line highlighted and the entry box beside it. fitBoard
 * chooses a cell size, sets up the shared state and the engine, sizes the window and then loads
 * the line. Until it has succeeded once, mblnReady is false, and painting just clears the window
 * while LoadCurrentLine does nothing. After that, a change of line in the sheet becomes visible
 * through LoadCurrentLine.
 */
#include "editors/clues/clue_view.h"

#include <algorithm>
#include <utility>

#include "core/messages.h"
#include "core/puzzle_data.h"
#include "core/questions.h"
#include "core/settings.h"
#include "editors/board_grid.h"
#include "editors/clues/clue_board.h"
#include "engine/tessa32.h"
#include "kit/skin/image_holder.h"
#include "kit/windows/dialog.h"
#include "kit/windows/window_helpers.h"
#include "platform/qt_bridge.h"

namespace tessa {

using platform::fromQt;
using platform::Point;
using platform::toQt;

namespace {

constexpr platform::Size kEntrySize{251, 18};
constexpr int kEntryGap = 5;  // from the clues

// What the entry box leaves free of the window's width beside the row clues.
constexpr int kEntryMargin = 25;
constexpr int kRefittedEntryMargin = 15;

Point placeOfEntry(ClueLine line, QSize box, int windowWidth) {
    if (line.kind == LineKind::Row) {
        // Beside a row the box is centred on the cell's height: a box 18 high on cells of 16 moves
        // up by 1 pixel, which the added 1 for the grid line cancels.
        return cornerOfCell({glngRowClueSlots, glngColClueSlots + line.index}) +
               Point{kEntryGap, 1 - (box.height() - glngCellSize) / 2};
    }
    constexpr int kRightMargin = 13;
    const Point below = cornerOfCell({glngRowClueSlots + line.index, glngColClueSlots});
    // Below a column the box starts at the column's left edge but is held back from the window's
    // right: with a width of 400 and a box of 251, x is at most 136.
    return {std::min(below.x, windowWidth - box.width() - kRightMargin), below.y + kEntryGap};
}

}  // namespace

ClueView::ClueView(MainWindow& window, ClueSheet& sheet)
    : window_(window),
      sheet_(sheet),
      Text1(addTextBox(&window, "Text1", {0, 0, kEntrySize.width, kEntrySize.height}, 0)) {
    QPalette colours = Text1->palette();
    colours.setColor(QPalette::Base, Qt::yellow);
    Text1->setPalette(colours);
    // Without an input method, digits arrive as plain key events that the window can judge one by
    // one. Refusing drops lets Qt offer a file dragged over the box to the window instead.
    Text1->setAttribute(Qt::WA_InputMethodEnabled, false);
    Text1->setAcceptDrops(false);
    Text1->hide();
}

bool ClueView::SetUpClueBoard(Clues clues) {
    if (fitBoard(std::move(clues), kEntryMargin)) return true;
    ShowWarningBox(kScreenTooSmallWarning);
    return false;
}

void ClueView::RefitClueBoard() {
    fitBoard(cluesInHand(), kRefittedEntryMargin);
}

void ClueView::Form_Paint() {
    // Clearing comes before the test, so a window without a board still gets its plain background.
    window_.Cls();
    if (!mblnReady) return;
    PaintClueBoard(window_.dc());
    ShowCurrentLine();
}

void ClueView::LoadCurrentLine() {
    if (!mblnReady) return;
    window_.setTitle(sheet_.lineName() + u"の要素を入力して下さい。");
    Text1->setToolTip(toQt(window_.title()));
    // The text comes from the stored clues, so anything typed but not committed is lost here. It
    // ends up selected, and typing replaces it at once.
    Text1->setText(toQt(cluesAsText(cluesOfLine(sheet_.line()))));
    Form_Paint();
    FocusTextIfReady(*Text1);
    SelectAllText(*Text1);
}

EntryText ClueView::entry() const {
    const QString text = Text1->text();
    // With a selection the cursor may stand at either end, so the start is taken from the
    // selection itself. For "12 34" with "34" selected, the parts are "12 ", "34" and nothing.
    const int start = Text1->hasSelectedText() ? Text1->selectionStart() : Text1->cursorPosition();
    return {fromQt(text.left(start)), fromQt(Text1->selectedText()),
            fromQt(text.mid(start + Text1->selectionLength()))};
}

void ClueView::setEntry(const EntryText& entry) {
    Text1->setText(toQt(entry.before + entry.selected + entry.after));
    // Setting the text puts the cursor at the end, so the selection has to be restored after it.
    // If the selected part is empty, this just places the cursor after the part before it.
    Text1->setSelection(static_cast<int>(entry.before.size()), static_cast<int>(entry.selected.size()));
}

bool ClueView::fitBoard(Clues clues, int entryMargin) {
    const std::optional<int> cellSize = clueCellSize(clues);
    // Nothing has been changed up to here, so a puzzle that does not fit leaves the present board
    // in use.
    if (!cellSize) return false;
    const platform::Size size = clueWindowSize(clues, *cellSize);

    // Sizing the window paints it, so the clues and the engine come first.
    sheet_.begin(std::move(clues));
    glngCellSize = *cellSize;
    gblnSolved = false;
    SetBitmap(glngCellSize);
    Set_hDCVB(&imageHolder().numberSheet(glngCellSize));
    // The dimensions come from the clues that begin() has just taken into hand, and the cell size
    // must match the number sheet given to the engine.
    InitTable(glngPuzzleWidth, glngPuzzleHeight, glngRowClueSlots, glngColClueSlots, glngCellSize, nullptr,
              kSet, nullptr);
    PlaceInWorkArea(window_, readPlace(setting::kPreNumPlace, centreOfWorkArea(size)), size);

    // A window 300 wide with 6 row slots of 16 pixels and a margin of 25 leaves 179 for the box; a
    // wide window gives it the full 251.
    const int room = size.width - glngRowClueSlots * glngCellSize - entryMargin;
    Text1->resize(std::min(kEntrySize.width, room), kEntrySize.height);
    Text1->show();
    // This has to be set before the line is loaded, or the first board would stay blank and the
    // box empty.
    mblnReady = true;
    LoadCurrentLine();
    return true;
}

void ClueView::ShowCurrentLine() {
    // The line is painted a second time, highlighted, over the plain board. Form_Paint has just
    // redrawn all lines plainly, so the line that was current before loses its highlight.
    PaintLineClues(window_.dc(), sheet_.line(), true);
    Text1->move(toQt(placeOfEntry(sheet_.line(), Text1->size(), window_.width())));
}

}  // namespace tessa
