/*
 * Lets the keys stand in for the mouse. An arrow moves mlngPointer and the real pointer by one
 * cell, a letter sets the held button, and both end in press, which sends the cell to the pointer
 * tools; an arrow pressed while a letter is held thus draws on. pointerMoved keeps the cell in
 * step with the real mouse.
 */
#include "editors/drawing/keyboard_pen.h"

#include <optional>

#include "core/app_state.h"
#include "editors/board_grid.h"
#include "platform/desktop.h"
#include "platform/qt_bridge.h"

namespace tessa {

using platform::fromQt;
using platform::Point;
using platform::toQt;

namespace {

std::optional<Point> directionOf(int key) {
    switch (key) {
        case Qt::Key_Left: return Point{-1, 0};
        case Qt::Key_Right: return Point{1, 0};
        case Qt::Key_Up: return Point{0, -1};
        case Qt::Key_Down: return Point{0, 1};
        default: return std::nullopt;
    }
}

Qt::MouseButton buttonOf(int key) {
    switch (key) {
        case Qt::Key_Q:
        case Qt::Key_T: return Qt::LeftButton;
        case Qt::Key_W:
        case Qt::Key_R: return Qt::RightButton;
        case Qt::Key_E: return Qt::MiddleButton;
        default: return Qt::NoButton;
    }
}

}  // namespace

bool KeyboardPen::keyDown(int key) {
    if (const auto direction = directionOf(key)) {
        step(*direction);
    } else if (buttonOf(key) != Qt::NoButton && glngDrawTool == DrawTool::FreePen) {
        held_ = buttonOf(key);
    } else {
        return false;
    }
    // With no button held this does nothing, so an arrow alone only moves.
    press();
    return true;
}

bool KeyboardPen::keyUp(int key) {
    // Only the button held last is lifted. With Q and then W pressed, releasing Q leaves the right
    // button held.
    if (buttonOf(key) == held_) lift();
    return buttonOf(key) != Qt::NoButton;
}

void KeyboardPen::pointerMoved(Point cell) {
    // Under a repeating arrow the moves of earlier steps are still arriving, and must not pull the pen back.
    if (keysLead_) {
        const Point pointer = fromQt(window_.mapFromGlobal(toQt(platform::pointerPosition())));
        // If the arrows have gone from column 5 to 7, a late move for column 6 finds the real
        // pointer over 7 and is dropped. Once the real pointer is over another cell, the mouse
        // leads again.
        if (cellUnder(pointer) == mlngPointer) return;
        keysLead_ = false;
    }
    mlngPointer = cell;
}

void KeyboardPen::step(Point direction) {
    // At the edge of the picture the cell stays the same.
    if (pictureArea().contains(mlngPointer + direction)) mlngPointer = mlngPointer + direction;
    keysLead_ = true;
    const Point centre = cornerOfCell(mlngPointer) + Point{glngCellSize / 2, glngCellSize / 2};
    platform::movePointer(fromQt(window_.mapToGlobal(toQt(centre))));
}

void KeyboardPen::press() {
    // A range that a key began would never be released.
    if (held_ != Qt::NoButton && glngDrawTool == DrawTool::FreePen) tools_.Form_MouseDown(mlngPointer, held_);
}

}  // namespace tessa
