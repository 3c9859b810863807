/*
 * Shows the board through a scrolled view and translates between its pixels and display cells.
 * Mouse events go out as signals, while a change of the scroll bars comes in through
 * mclsSbPic_Scroll(), which moves the drawing offset, repaints and reports the pointer again,
 * since another cell may now lie under it. movePointerTo() reports its move itself, and
 * awaitedEchoes_ then lets isStaleEcho() hold back the desktop's late reports of earlier places.
 */
#include "play/screen/board_view.h"

#include <algorithm>
#include <optional>

#include <QGuiApplication>
#include <QMouseEvent>

#include "core/app_state.h"
#include "core/paths.h"
#include "core/puzzle_data.h"
#include "engine/tessa32.h"
#include "kit/skin/image_holder.h"
#include "kit/windows/file_drop.h"
#include "platform/desktop.h"
#include "platform/qt_bridge.h"

namespace tessa {

using platform::Point;

namespace {

PointerEvent pointerEventOf(const QMouseEvent& event) {
    return {platform::fromQt(event.position().toPoint()), event.button(), event.buttons()};
}

// A drag goes on beyond the left and the top edge, where there is no cell.
int cellIndexAt(int pixel) {
    // Division rounds towards zero, so without the test pixel -5 would count as cell 0.
    return pixel < 0 ? -1 : pixel / glngCellSize;
}

bool canPlayNow(const std::u16string& path) {
    // Asked when the drag enters and again at the drop, as a game may have come into use in
    // between.
    return !gameIsInUse() && (hasExtension(path, kPuzzleExtension) || hasExtension(path, kSetExtension));
}

}  // namespace

BoardView::BoardView(QWidget* parent, const Game& game) : Canvas(parent), game_(game) {
    setObjectName("picMain");
    setAcceptDrops(true);
    mclsSbPic.Create(*this);
    mclsSbPic.setStyle(BarStyle::Encarta);
    connect(&mclsSbPic, &clsScroller::Scroll, this, &BoardView::mclsSbPic_Scroll);
}

void BoardView::place(platform::Rect area) {
    setGeometry(platform::toQt(area));
    // The page lengths follow from the ranges in force now. setScrollRanges() does not renew them,
    // so a change of ranges needs place() after it.
    for (const Bar bar : {Bar::Horizontal, Bar::Vertical}) mclsSbPic.setLargeChange(bar, lengthInSight(bar));
}

void BoardView::RepaintBoard() {
    if (!game_.mblnPlaying()) return;

    PuzzleArrays& puzzle = game_.puzzle();
    dc().clear();
    if (gblnSolved && gblnColorMode) {
        cPutNumber3VB_Col(&imageHolder().picBlock, game_.AnswerPicture.data(), puzzle.RowClueMarks.data(),
                          puzzle.ColClueMarks.data());
    } else {
        cPutNumber3VB(puzzle.RowClueMarks.data(), puzzle.ColClueMarks.data());
    }
    // Drawn last, because the highlights lie over the board that was just painted.
    if (!gblnSolved) highlights_.redraw(puzzle);
}

void BoardView::setScrollRanges(platform::Size overflow) {
    // Goes home while the old ranges still hold, so that no bar is left with a value beyond a
    // smaller new maximum.
    scrollHome();
    mclsSbPic.setMax(Bar::Horizontal, overflow.width);
    mclsSbPic.setMax(Bar::Vertical, overflow.height);
    mclsSbPic.setSmallChange(Bar::Horizontal, glngCellSize);
    mclsSbPic.setSmallChange(Bar::Vertical, glngCellSize);
}

void BoardView::scrollHome() {
    mclsSbPic.setValue(Bar::Horizontal, 0);
    mclsSbPic.setValue(Bar::Vertical, 0);
}

bool BoardView::scrolls() const {
    return mclsSbPic.Max(Bar::Horizontal) != 0 || mclsSbPic.Max(Bar::Vertical) != 0;
}

Point BoardView::cellAt(Point pixel) const {
    return {cellIndexAt(pixel.x + scroll_.x), cellIndexAt(pixel.y + scroll_.y)};
}

void BoardView::movePointerTo(Point cell) {
    // Scrolling comes first, because the pixel below is worked out from the scroll position that
    // results.
    scrollIntoSight(Bar::Horizontal, cell.x);
    scrollIntoSight(Bar::Vertical, cell.y);

    const int half = glngCellSize / 2;
    // The middle of the cell, in pixels of the view. With 16-pixel cells and a scroll of 100, cell
    // 30 gives 480 + 8 - 100 = 388.
    pointer_ = Point{cell.x * glngCellSize + half, cell.y * glngCellSize + half} - scroll_;
    // Queued before the pointer is put there, so that the report finds its entry. The same place
    // twice in a row is queued once, as a second report of it may not come.
    if (awaitedEchoes_.empty() || awaitedEchoes_.back() != pointer_) awaitedEchoes_.push_back(pointer_);
    platform::movePointer(platform::fromQt(mapToGlobal(platform::toQt(pointer_))));
    emit moved({.at = pointer_, .held = QGuiApplication::mouseButtons()});
}

void BoardView::mousePressEvent(QMouseEvent* event) {
    emit pressed(pointerEventOf(*event));
}

void BoardView::mouseMoveEvent(QMouseEvent* event) {
    const PointerEvent move = pointerEventOf(*event);
    if (isStaleEcho(move.at)) return;
    pointer_ = move.at;
    emit moved(move);
}

void BoardView::mouseReleaseEvent(QMouseEvent* event) {
    emit released(pointerEventOf(*event));
}

void BoardView::mouseDoubleClickEvent(QMouseEvent* event) {
    emit doubleClicked(pointerEventOf(*event));
}

void BoardView::dragEnterEvent(QDragEnterEvent* event) {
    acceptDroppedFile(*event, canPlayNow);
}

void BoardView::dropEvent(QDropEvent* event) {
    if (const auto path = acceptDroppedFile(*event, canPlayNow)) emit fileDropped(platform::toQt(*path));
}

void BoardView::mclsSbPic_Scroll() {
    const Point scroll{mclsSbPic.Value(Bar::Horizontal), mclsSbPic.Value(Bar::Vertical)};
    // scrollHome() and movePointerTo() set both bars, and a bar that stayed where it was costs no
    // repaint.
    if (scroll == scroll_) return;

    scroll_ = scroll;
    SetOffset(-scroll.x, -scroll.y);
    RepaintBoard();
    // No buttons are passed on, so a board that scrolls under the pointer changes the hovered cell
    // but paints nothing.
    emit moved({.at = pointer_});
}

// Each bar lies over the end of what the other one scrolls.
int BoardView::lengthInSight(Bar bar) const {
    // A bar whose range is 0 takes no room.
    const auto roomOf = [this](Bar other) { return mclsSbPic.Max(other) == 0 ? 0 : kScrollBarThickness; };
    return bar == Bar::Horizontal ? width() - roomOf(Bar::Vertical) : height() - roomOf(Bar::Horizontal);
}

void BoardView::scrollIntoSight(Bar bar, int cellIndex) {
    const int start = cellIndex * glngCellSize;
    const int end = start + glngCellSize + 1;  // with the grid line behind the cell
    // Scrolls no further than needed. With 16-pixel cells and 200 pixels in sight, cell 20 ends at
    // 337 and moves the value from 0 to 137; cell 2 then starts at 32 and pulls it back to 32. If
    // a cell is longer than the view, its start wins.
    const int value = std::min(std::max(mclsSbPic.Value(bar), end - lengthInSight(bar)), start);
    mclsSbPic.setValue(bar, std::clamp(value, 0, mclsSbPic.Max(bar)));
}

// The desktop reports every place to which the pointer was put, but late. With a repeating key that would
// pull the pointer's cell back to where it was a step ago.
bool BoardView::isStaleEcho(Point at) {
    const auto echo = std::ranges::find(awaitedEchoes_, at);
    // Drops the reported place and all queued before it. With A, B and C queued, a report of B
    // leaves C, so B is stale; C then empties the queue and passes. A place that is not queued
    // also empties it, and passes as a move of the user's own.
    awaitedEchoes_.erase(awaitedEchoes_.begin(), echo == awaitedEchoes_.end() ? echo : echo + 1);
    return !awaitedEchoes_.empty();
}

}  // namespace tessa
