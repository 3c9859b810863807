#include "play/screen/board_input.h"

#include <algorithm>
#include <map>

#include "core/app_state.h"
#include "core/stroke.h"
#include "core/text.h"
#include "engine/tessa32.h"
#include "platform/desktop.h"
#include "platform/qt_bridge.h"
#include "play/rules/clue_marks.h"
#include "play/rules/display_cells.h"

namespace tessa {

using platform::Point;

namespace {

constexpr Qt::MouseButtons kBothButtons = Qt::LeftButton | Qt::RightButton;

const std::map<int, Cell> kPaintOfButtons{
    {Qt::LeftButton, Cell::Black},
    {Qt::RightButton, Cell::White},
    {Qt::MiddleButton, Cell::Blank},
    {kBothButtons.toInt(), Cell::Blank},
};

const std::map<int, Cell> kPaintOfKey{
    {Qt::Key_Q, Cell::Black}, {Qt::Key_T, Cell::Black}, {Qt::Key_W, Cell::White},
    {Qt::Key_R, Cell::White}, {Qt::Key_E, Cell::Blank},
};

const std::map<int, Point> kStepOfKey{
    {Qt::Key_Left, {-1, 0}},
    {Qt::Key_Right, {1, 0}},
    {Qt::Key_Up, {0, -1}},
    {Qt::Key_Down, {0, 1}},
};

template <typename T>
std::optional<T> lookUp(const std::map<int, T>& table, int key) {
    const auto found = table.find(key);
    if (found == table.end()) return std::nullopt;
    return found->second;
}

// The button that goes on painting when another has been released.
Qt::MouseButton remainingButton(Qt::MouseButtons held) {
    for (const Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton, Qt::LeftButton}) {
        if (held.testFlag(button)) return button;
    }
    return Qt::NoButton;
}

}  // namespace

void BoardInput::picMain_MouseDown(const PointerEvent& press) {
    const std::optional<Cell> value = lookUp(kPaintOfButtons, press.button);
    if (!value || !stage_.game.takesMoves()) return;

    const Point cell = stage_.board.cellAt(press.at);
    const bool erases = press.held.testFlags(kBothButtons) && areaOf(clues(), cell) == Area::Grid;
    pressedCell_ = cell;
    hover(cell);
    apply(cell, erases ? Cell::Blank : *value);
}

void BoardInput::picMain_MouseMove(const PointerEvent& move) {
    if (!stage_.game.takesMoves()) return;

    const Point cell = stage_.board.cellAt(move.at);
    const std::optional<Point> last = stage_.board.highlights().hover();
    if (cell == last) return;

    const std::optional<Cell> value = lookUp(kPaintOfButtons, move.held.toInt());
    if (!value || !last) return drag(cell, value);
    // A fast pointer is seen cells apart. Each cell that it crossed takes the stroke, and a move of its own
    // in the log, as if the pointer had been seen there.
    for (const Point crossed : cellsOnTheWay(*last, cell)) drag(crossed, value);
}

void BoardInput::picMain_MouseUp(const PointerEvent& release) {
    mblnEraseDrag = false;
    picMain_MouseDown({release.at, remainingButton(release.held), release.held});
}

void BoardInput::picMain_DblClick(const PointerEvent& press) {
    if (!stage_.game.takesMoves()) return;

    // Two quick clicks on either side of a grid line are meant for two cells.
    const Point cell = stage_.board.cellAt(press.at);
    if (cell != pressedCell_ || areaOf(clues(), cell) != Area::Grid) {
        picMain_MouseDown(press);
        return;
    }
    mblnEraseDrag = true;
    apply(cell, Cell::Blank);
}

bool BoardInput::keyDown(const QKeyEvent& key) {
    if (!stage_.game.takesMoves() || stage_.window.rolledUp()) return false;

    if (const std::optional<Point> step = lookUp(kStepOfKey, key.key())) {
        walk(*step);
    } else if (const std::optional<Cell> value = lookUp(kPaintOfKey, key.key())) {
        keyPaint_ = value;
    } else {
        return false;
    }

    if (const std::optional<Point> cell = cellForKeys(); cell && keyPaint_) {
        hover(*cell);
        apply(*cell, *keyPaint_);
    }
    return true;
}

void BoardInput::keyUp(const QKeyEvent& key) {
    if (key.key() == Qt::Key_E) mblnEraseDrag = false;
    if (lookUp(kPaintOfKey, key.key()) == keyPaint_) keyPaint_.reset();
}

void BoardInput::letGo() {
    mblnEraseDrag = false;
    keyPaint_.reset();
}

// The pointer comes to a cell, and paints it when the buttons that are down give a `value`.
void BoardInput::drag(Point cell, std::optional<Cell> value) {
    hover(cell);
    if (!value) return;
    if (areaOf(clues(), cell) == Area::Grid) {
        apply(cell, mblnEraseDrag ? Cell::Blank : *value);
    } else if (value != Cell::Blank) {
        apply(cell, *value);
    }
}

// Lights the cell up, and tells of it in the status bar and the clue windows.
void BoardInput::hover(Point cell) {
    Highlights& highlights = stage_.board.highlights();
    if (cell == highlights.hover()) return;
    highlights.moveTo(stage_.game.puzzle(), cell);

    if (const std::optional<Point> beam = Highlights::beam()) {
        stage_.status.setMessage(withLeadingBlank(beam->x + 1) + u" -" + withLeadingBlank(beam->y + 1));
        if (gblnClueWinsOpen) YousoPutPut(beam->x, beam->y);
    } else {
        const std::optional<Clue> clue = clueShownAt(clues(), cell);
        stage_.status.setMessage(clue ? withLeadingBlank(*clue) : u"");
        stage_.tools.clueWindows().Cls();
    }
}

// Paints the hovered cell. On a clue number, black crosses it out and anything else clears its mark.
void BoardInput::apply(Point cell, Cell value) {
    if (areaOf(clues(), cell) == Area::Grid) {
        const Point gridCell = cell - gridOrigin(clues());
        stage_.game.paint(gridCell, value);
        if (Mini* thumbnail = stage_.tools.thumbnail()) thumbnail->paintCell(gridCell.x, gridCell.y, value);
        AutoMarkClues(gridCell);
    } else if (clueShownAt(clues(), cell)) {
        stage_.game.markClue(cell, value == Cell::Black ? Mark::CrossedOut : Mark::None);
        stage_.board.highlights().moveTo(stage_.game.puzzle(), cell);
    }
}

void BoardInput::AutoMarkClues(Point gridCell) {
    if (!CheckClueMarks(stage_.game.puzzle(), gridCell.x, gridCell.y)) return;
    mmPut(gridCell.x, gridCell.y, kSet);
    if (gblnClueWinsOpen) YousoPutPut(gridCell.x, gridCell.y);
}

// A pointer that is somewhere else comes to the grid's first cell.
void BoardInput::walk(Point step) {
    const std::optional<Point> from = cellForKeys();
    const Point to = from ? *from + step : gridOrigin(clues());
    const platform::Size size = displaySize(clues());
    stage_.board.movePointerTo({std::clamp(to.x, 0, size.width - 1), std::clamp(to.y, 0, size.height - 1)});
}

// Until the pointer has moved over a board that was laid out anew, no cell is hovered.
std::optional<Point> BoardInput::cellForKeys() const {
    if (const std::optional<Point> hovered = stage_.board.highlights().hover()) return hovered;
    if (const std::optional<Point> beam = Highlights::beam()) return *beam + gridOrigin(clues());

    const QPoint pointer = stage_.board.mapFromGlobal(platform::toQt(platform::pointerPosition()));
    if (!stage_.board.rect().contains(pointer)) return std::nullopt;
    return stage_.board.cellAt(platform::fromQt(pointer));
}

}  // namespace tessa
